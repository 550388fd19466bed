// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogControls.h"

#include "ModalWatcher.h"
#include "NamedControl.h"

#include "shell/NavigationToolbar.h"
#include "shell/WebBrowser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Drives two dialogs through their child widgets for tests. The constructors look the controls up
// once by object name and keep plain pointers, so the structs must not be used after the dialog is
// gone. fill() writes a SearchOptions into the search editor and shown() reads one back, with the
// group name being read but not written. whileShown() runs such steps while a modal dialog blocks
// its caller. The macro makes one word both the member and the object name, so the two must match.
#define BIDWREN_FIND(type, name) name = namedControl<type>(dialog, QStringLiteral(#name))

SearchEditorControls::SearchEditorControls(QDialog* dialog)
    : editor(dialog)
{
    BIDWREN_FIND(QGroupBox, frameTextOptions);
    BIDWREN_FIND(QLabel, lblSearchGroupName);
    BIDWREN_FIND(QLineEdit, txtSearchGroupName);
    BIDWREN_FIND(QComboBox, Combo1);
    BIDWREN_FIND(QLineEdit, txtPhraseModify);
    BIDWREN_FIND(QGroupBox, frameWordOptions);
    BIDWREN_FIND(QRadioButton, optWordAll);
    BIDWREN_FIND(QRadioButton, optWordAny);
    BIDWREN_FIND(QRadioButton, optWordExact);
    BIDWREN_FIND(QRadioButton, optTitle);
    BIDWREN_FIND(QRadioButton, optTitleDesc);
    BIDWREN_FIND(QLineEdit, txtExcludeText);
    BIDWREN_FIND(QComboBox, cboSite);
    BIDWREN_FIND(QCheckBox, chkBuyItNow);
    BIDWREN_FIND(QCheckBox, chkPayPal);
    BIDWREN_FIND(QGroupBox, frameCategory);
    BIDWREN_FIND(QRadioButton, optMajorCat);
    BIDWREN_FIND(QComboBox, cboCategory);
    BIDWREN_FIND(QRadioButton, optSpecificCat);
    BIDWREN_FIND(QLineEdit, txtCatName);
    BIDWREN_FIND(QLineEdit, txtCatNumber);
    BIDWREN_FIND(QPushButton, cmdLookupCat);
    BIDWREN_FIND(QLineEdit, TextMinPrice);
    BIDWREN_FIND(QLineEdit, TextMaxPrice);
    BIDWREN_FIND(QGroupBox, frameLocation);
    BIDWREN_FIND(QRadioButton, optRegion);
    BIDWREN_FIND(QComboBox, cboRegion);
    BIDWREN_FIND(QRadioButton, optCountry);
    BIDWREN_FIND(QComboBox, cboCountry);
    BIDWREN_FIND(QPushButton, cmdSaveSearchOptions);
    BIDWREN_FIND(QPushButton, cmdCancel);
}

CategoryLookupControls::CategoryLookupControls(QDialog* dialog)
    : lookup(dialog)
{
    BIDWREN_FIND(QLabel, lblMajor);
    BIDWREN_FIND(QLabel, lblSub);
    // The macro cannot spell an array element, so these object names, which end in the index, are
    // written out.
    brwCatLookup[0] = namedControl<WebBrowser>(dialog, QStringLiteral("brwCatLookup0"));
    brwCatLookup[1] = namedControl<WebBrowser>(dialog, QStringLiteral("brwCatLookup1"));
    BIDWREN_FIND(NavigationToolbar, tbrTabBrwNav);
    BIDWREN_FIND(QLineEdit, txtCatName);
    BIDWREN_FIND(QLineEdit, txtCatNumber);
    BIDWREN_FIND(QPushButton, cmdClearText);
    BIDWREN_FIND(QPushButton, cmdOK);
    BIDWREN_FIND(QPushButton, cmdCancel);
}

#undef BIDWREN_FIND

void SearchEditorControls::chooseSite(const QString& site) const
{
    // findText() gives -1 for an unknown site; the combo box is then left without a current entry.
    const int index = cboSite->findText(site, Qt::MatchExactly);
    if (index < 0)
        qWarning("No site %s in the list", qPrintable(site));
    cboSite->setCurrentIndex(index);
    // Setting the index from code does not emit activated(), which Qt keeps for a user's choice,
    // so it is emitted by hand.
    emit cboSite->activated(index);
}

void SearchEditorControls::fill(const SearchOptions& o) const
{
    txtPhraseModify->setText(o.phrase_1);
    (o.word_option == WordOption::AnyWords             ? optWordAny
            : o.word_option == WordOption::ExactPhrase ? optWordExact
                                                       : optWordAll)
        ->setChecked(true);
    (o.title_desc ? optTitleDesc : optTitle)->setChecked(true);
    txtExcludeText->setText(o.text_exc);
    chooseSite(o.web_site);
    chkBuyItNow->setChecked(o.buy_it_now);
    chkPayPal->setChecked(o.paypal);
    // A category with a bar is a name and a number: "Coins|123" fills in "Coins" and "123".
    // Without a bar it is an entry of the major category list.
    const int bar = o.category.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        optSpecificCat->setChecked(true);
        txtCatName->setText(o.category.left(bar));
        txtCatNumber->setText(o.category.mid(bar + 1));
    } else {
        optMajorCat->setChecked(true);
        cboCategory->setCurrentText(o.category);
    }
    TextMinPrice->setText(o.price_min);
    TextMaxPrice->setText(o.price_max);
    // When both country and region are set, the country wins and the region is not written.
    if (!o.country.isEmpty()) {
        optCountry->setChecked(true);
        cboCountry->setCurrentText(o.country);
    } else {
        optRegion->setChecked(true);
        cboRegion->setCurrentText(o.region);
    }
}

SearchOptions SearchEditorControls::shown() const
{
    SearchOptions o;
    // isVisible() is also false while the dialog itself is hidden, so the combo box is read only
    // when the dialog is on screen.
    o.category_name = Combo1->isVisible() ? Combo1->currentText() : txtSearchGroupName->text();
    o.phrase_1 = txtPhraseModify->text();
    o.word_option = optWordAny->isChecked() ? WordOption::AnyWords
        : optWordExact->isChecked()         ? WordOption::ExactPhrase
                                            : WordOption::AllWords;
    o.title_desc = optTitleDesc->isChecked();
    o.text_exc = txtExcludeText->text();
    o.web_site = cboSite->currentText();
    o.buy_it_now = chkBuyItNow->isChecked();
    o.paypal = chkPayPal->isChecked();
    // Joins name and number with the bar that fill() splits at, so two empty fields give "|", not
    // an empty string.
    o.category = optMajorCat->isChecked()
        ? cboCategory->currentText()
        : txtCatName->text() + QLatin1Char('|') + txtCatNumber->text();
    o.price_min = TextMinPrice->text();
    o.price_max = TextMaxPrice->text();
    if (optRegion->isChecked())
        o.region = cboRegion->currentText();
    else
        o.country = cboCountry->currentText();
    return o;
}

void whileShown(
    QDialog* dialog, const std::function<void()>& use, const std::function<void()>& steps)
{
    // The watcher has to be waiting before use() is called, as use() does not return until the
    // dialog has closed.
    ModalWatcher watcher([&](QWidget*) { steps(); });
    watcher.waitFor(dialog);
    use();
    if (watcher.seen() == 0)
        qWarning("The dialog %s never showed", qPrintable(dialog->objectName()));
}
