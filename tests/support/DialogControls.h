// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "query/SearchOptions.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <type_traits>

class NavigationToolbar;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class WebBrowser;

// The named controls of the search editor, found by object name as a user's tool would.
struct SearchEditorControls {
    explicit SearchEditorControls(QDialog* editor);

    // Picks a site the way the user does: the entry, then its activation.
    void chooseSite(const QString& site) const;
    // Sets every field a phrase is edited by, through the controls.
    void fill(const SearchOptions& o) const;
    // The fields as the controls show them, read as the editor reads them on saving.
    SearchOptions shown() const;

    QDialog* editor = nullptr;
    QGroupBox* frameTextOptions = nullptr;
    QLabel* lblSearchGroupName = nullptr;
    QLineEdit* txtSearchGroupName = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* txtPhraseModify = nullptr;
    QGroupBox* frameWordOptions = nullptr;
    QRadioButton* optWordAll = nullptr;
    QRadioButton* optWordAny = nullptr;
    QRadioButton* optWordExact = nullptr;
    QRadioButton* optTitle = nullptr;
    QRadioButton* optTitleDesc = nullptr;
    QLineEdit* txtExcludeText = nullptr;
    QComboBox* cboSite = nullptr;
    QCheckBox* chkBuyItNow = nullptr;
    QCheckBox* chkPayPal = nullptr;
    QGroupBox* frameCategory = nullptr;
    QRadioButton* optMajorCat = nullptr;
    QComboBox* cboCategory = nullptr;
    QRadioButton* optSpecificCat = nullptr;
    QLineEdit* txtCatName = nullptr;
    QLineEdit* txtCatNumber = nullptr;
    QPushButton* cmdLookupCat = nullptr;
    QLineEdit* TextMinPrice = nullptr;
    QLineEdit* TextMaxPrice = nullptr;
    QGroupBox* frameLocation = nullptr;
    QRadioButton* optRegion = nullptr;
    QComboBox* cboRegion = nullptr;
    QRadioButton* optCountry = nullptr;
    QComboBox* cboCountry = nullptr;
    QPushButton* cmdSaveSearchOptions = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// The named controls of the category lookup.
struct CategoryLookupControls {
    explicit CategoryLookupControls(QDialog* lookup);

    QDialog* lookup = nullptr;
    QLabel* lblMajor = nullptr;
    QLabel* lblSub = nullptr;
    WebBrowser* brwCatLookup[2] = {};
    NavigationToolbar* tbrTabBrwNav = nullptr;
    QLineEdit* txtCatName = nullptr;
    QLineEdit* txtCatNumber = nullptr;
    QPushButton* cmdClearText = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// Calls `use`, which shows `dialog` modally and returns once it closes, and runs `steps` from
// inside its modal loop as soon as the dialog is on screen. A dialog the steps leave open (a
// failed check returns early) is rejected, so the test never hangs. Returns what `use` returned.
void whileShown(
    QDialog* dialog, const std::function<void()>& use, const std::function<void()>& steps);

template <typename Use, typename Result = std::invoke_result_t<Use>,
    typename = std::enable_if_t<!std::is_void_v<Result>>>
Result whileShown(QDialog* dialog, const Use& use, const std::function<void()>& steps)
{
    Result result {};
    whileShown(dialog, std::function<void()>([&] { result = use(); }), steps);
    return result;
}
