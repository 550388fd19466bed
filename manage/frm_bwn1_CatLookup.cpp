// SPDX-License-Identifier: GPL-3.0-or-later
#include "manage/frm_bwn1_CatLookup.h"

#include "manage/TextFilters.h"
#include "manage/frm_bwn1_DBedit.h"
#include "query/CountryCategories.h"
#include "shell/NavigationToolbar.h"
#include "shell/ProgramFolder.h"
#include "shell/SupportPictures.h"
#include "shell/Twips.h"
#include "shell/WebBrowser.h"
#include "shell/WebPage.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

constexpr int leftPaneTwips = 3600;

// What the right pane's pages may call: the double-click pick-up, nothing else.
class PickUpBridge : public QObject {
    Q_OBJECT
public:
    explicit PickUpBridge(frm_bwn1_CatLookup* dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
    }
    Q_INVOKABLE void pick(const QString& selection) { m_dialog->tempDoc_ondblclick(selection); }

private:
    frm_bwn1_CatLookup* m_dialog;
};

QString pickUpScript()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The selection a double-click makes, taken as a range and selected again, as the user sees it.
    return QString::fromUtf8(file.readAll()) + QStringLiteral(R"JS(
(function() {
    if (!window.qt || !qt.webChannelTransport)
        return;
    new QWebChannel(qt.webChannelTransport, function(channel) {
        document.addEventListener("dblclick", function() {
            var sel = window.getSelection();
            if (!sel || sel.rangeCount === 0)
                return;
            var range = sel.getRangeAt(0).cloneRange();
            sel.removeAllRanges();
            sel.addRange(range);
            channel.objects.catLookup.pick(range.toString());
        }, true);
    });
})();
)JS");
}

}

frm_bwn1_CatLookup::frm_bwn1_CatLookup(
    frm_bwn1_DBedit* editor, const CategoryLookupTarget& target, QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_editor(editor)
    , m_target(target)
{
    setObjectName(QStringLiteral("frm_bwn1_CatLookup"));
    setWindowTitle(caption());
    setSizeGripEnabled(true);

    txtCatName = new QLineEdit(this);
    lblCatName = new QLabel(QStringLiteral("Category Name:"), this);
    lblCatName->setBuddy(txtCatName);
    txtCatNumber = new QLineEdit(this);
    lblCatNumber = new QLabel(QStringLiteral("Category Number:"), this);
    lblCatNumber->setBuddy(txtCatNumber);
    cmdClearText = new QPushButton(QStringLiteral("Reset Fields"), this);
    cmdClearText->setAutoDefault(false);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setAutoDefault(false);

    lblMajor = new QLabel(QStringLiteral("Major Category:"), this);
    lblSub = new QLabel(QStringLiteral("Sub-Category:"), this);
    for (int i = 0; i < 2; ++i) {
        brwCatLookup[i] = new WebBrowser(this);
        brwCatLookup[i]->setObjectName(QStringLiteral("brwCatLookup%1").arg(i));
        brwCatLookup[i]->setNavigationPolicy([this, i](const QString& address, bool topLevel) {
            bool cancel = false;
            brwCatLookup_BeforeNavigate2(i, address, topLevel, &cancel);
            return cancel ? NavigationDecision::Cancel : NavigationDecision::Accept;
        });
    }
    brwCatLookup[0]->setAccessibleName(lblMajor->text());
    brwCatLookup[1]->setAccessibleName(lblSub->text());
    lblMajor->setBuddy(brwCatLookup[0]);
    lblSub->setBuddy(brwCatLookup[1]);

    tbrTabBrwNav = new NavigationToolbar(this);
    tbrTabBrwNav->setObjectName(QStringLiteral("tbrTabBrwNav"));
    tbrTabBrwNav->setAccessibleName(QStringLiteral("Category page navigation"));
    tbrTabBrwNav->setTarget([this] { return brwCatLookup[1]; });

    TextFilters::guardAgainstBar(txtCatName);
    TextFilters::guardDigits(txtCatNumber);
    txtCatName->installEventFilter(this);
    txtCatNumber->installEventFilter(this);

    connect(cmdClearText, &QPushButton::clicked, this, &frm_bwn1_CatLookup::cmdClearText_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frm_bwn1_CatLookup::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frm_bwn1_CatLookup::cmdCancel_Click);

    installPickUpHook();
    Form_Load();
}

frm_bwn1_CatLookup::~frm_bwn1_CatLookup() = default;

frm_bwn1_CatLookup* frm_bwn1_CatLookup::open(
    QWidget* owner, frm_bwn1_DBedit* editor, const CategoryLookupTarget& target)
{
    auto* dialog = new frm_bwn1_CatLookup(editor, target, owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->QDialog::open();
    return dialog;
}

QString frm_bwn1_CatLookup::caption()
{
    return QStringLiteral("eBay Category Lookup");
}

QString frm_bwn1_CatLookup::instructionPage()
{
    return QStringLiteral("about:") + QStringLiteral("<font face=arial size=2><hr>")
        + QStringLiteral("<b>1.</b> Select the major eBay category that you want.")
        + QStringLiteral("<br>")
        + QStringLiteral("<b>2.</b> Double-click on a sub-category number to select it.")
        + QStringLiteral("<br>")
        + QStringLiteral(
            "<b>3.</b> Highlight and drag a sub-category name to the Catgory Name textbox.")
        + QStringLiteral("<hr></font>");
}

void frm_bwn1_CatLookup::installPickUpHook()
{
    const QString source = pickUpScript();
    if (source.isEmpty())
        return;
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("catLookup"), new PickUpBridge(this));
    QWebEnginePage* page = brwCatLookup[1]->page();
    page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
    // Every document the right pane shows listens to its double-clicks.
    QWebEngineScript script;
    script.setName(QStringLiteral("bidwren-pickup"));
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    page->scripts().insert(script);
}

void frm_bwn1_CatLookup::Form_Load()
{
    txtCatName->clear();
    txtCatNumber->clear();

    setMinimumSize(Twips::toPixelsX(minWidthTwips), Twips::toPixelsY(minHeightTwips));
    if (QScreen* screen = (parentWidget() ? parentWidget()->screen() : this->screen())) {
        const QRect available = screen->availableGeometry();
        const QSize size(int(available.width() * 0.8), int(available.height() * 0.9));
        resize(size.expandedTo(minimumSize()));
        move(available.center() - QPoint(width() / 2, height() / 2));
    }

    if (!m_target.navImages.isEmpty()) {
        tbrTabBrwNav->setImages(m_target.navImages);
    } else {
        SupportPictures pictures;
        QString file;
        QString problem;
        pictures.load(ProgramFolder::path(), &file, &problem);
        tbrTabBrwNav->setImages(pictures.browserNav);
    }

    m_loading = true;
    showCategoryPage(ProgramFolder::file(
        QStringLiteral("support/") + Func_GetCategoryPage(m_target.countryCode)));
    brwCatLookup[1]->navigate(instructionPage());
    m_loading = false;
    Form_Resize();
}

// The category pages have no file extension, and Chromium shows a file of unknown type as a
// blank page: the page is handed over as HTML with its own address as base, so that its links
// still resolve beside it. A missing page goes to its file address for the browser's error page.
void frm_bwn1_CatLookup::showCategoryPage(const QString& path)
{
    WebBrowser* left = brwCatLookup[0];
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        left->navigate(path);
        return;
    }
    left->webPage()->expectOwnLoad();
    left->webPage()->setContent(
        file.readAll(), QStringLiteral("text/html;charset=UTF-8"), QUrl::fromLocalFile(path));
}

void frm_bwn1_CatLookup::brwCatLookup_BeforeNavigate2(
    int index, const QString& address, bool topLevel, bool* cancel)
{
    if (index != 0 || m_loading || !topLevel)
        return;
    // The left page stays; what it links to opens on the right.
    *cancel = true;
    QPointer<WebBrowser> right = brwCatLookup[1];
    QMetaObject::invokeMethod(
        this,
        [right, address] {
            if (right)
                right->navigate(address);
        },
        Qt::QueuedConnection);
}

void frm_bwn1_CatLookup::tempDoc_ondblclick(const QString& selection)
{
    const QString text = selection.trimmed();
    if (text.isEmpty())
        return;
    if (TextFilters::isNumber(text, true)) {
        txtCatNumber->setText(text);
        return;
    }
    if (text.contains(QLatin1Char('|'))) {
        TextFilters::showBarMessage();
        return;
    }
    txtCatName->setText(txtCatName->text() + QLatin1Char(' ') + text);
}

void frm_bwn1_CatLookup::cmdClearText_Click()
{
    txtCatName->clear();
    txtCatNumber->clear();
}

void frm_bwn1_CatLookup::cmdOK_Click()
{
    if (m_editor)
        m_editor->SetCategoryValues(txtCatNumber->text(), txtCatName->text());
    if (QComboBox* box = m_target.mainCategoryBox) {
        if (box->isEditable())
            box->setEditText(txtCatNumber->text());
        else
            box->setCurrentText(txtCatNumber->text());
    }
    accept();
}

void frm_bwn1_CatLookup::cmdCancel_Click()
{
    reject();
}

void frm_bwn1_CatLookup::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frm_bwn1_CatLookup::Form_Resize()
{
    const int innerWidth = width();
    const int innerHeight = height();
    if (innerWidth <= 0)
        return;
    const int x0 = Twips::toPixelsX(100);
    const int y0 = Twips::toPixelsY(100);
    const int gap = Twips::toPixelsX(100);

    // Top line: the picked values and the buttons, OK and Cancel at the right edge.
    const int rowHeight = qMax(cmdOK->sizeHint().height(), txtCatName->sizeHint().height());
    int x = x0;
    auto place = [&](QWidget* w, int width) {
        w->setGeometry(
            x, y0 + (rowHeight - w->sizeHint().height()) / 2, width, w->sizeHint().height());
        x += width + gap;
    };
    const int buttonWidth = qMax(cmdOK->sizeHint().width(), cmdCancel->sizeHint().width());
    const int cancelX = innerWidth - Twips::toPixelsX(200) - buttonWidth;
    const int okX = cancelX - Twips::toPixelsX(100) - buttonWidth;
    cmdCancel->setGeometry(cancelX, y0, buttonWidth, rowHeight);
    cmdOK->setGeometry(okX, y0, buttonWidth, rowHeight);
    // The name box takes what the line leaves, up to its usual width.
    const int numberWidth = Twips::toPixelsX(1200);
    const int fixed
        = lblCatName->sizeHint().width() + lblCatNumber->sizeHint().width() + numberWidth + 4 * gap;
    const int nameWidth
        = qBound(Twips::toPixelsX(1200), okX - x0 - gap - fixed, Twips::toPixelsX(3600));
    place(lblCatName, lblCatName->sizeHint().width());
    place(txtCatName, nameWidth);
    place(lblCatNumber, lblCatNumber->sizeHint().width());
    place(txtCatNumber, numberWidth);

    const int leftWidth = Twips::toPixelsX(leftPaneTwips);
    const int rightX = x0 + leftWidth + gap;
    const int toolbarHeight = tbrTabBrwNav->sizeHint().height();
    const int toolbarY = y0 + rowHeight + Twips::toPixelsY(50);
    tbrTabBrwNav->setGeometry(rightX, toolbarY, tbrTabBrwNav->sizeHint().width(), toolbarHeight);
    const int resetHeight = cmdClearText->sizeHint().height();
    cmdClearText->setGeometry(x0, toolbarY + (toolbarHeight - resetHeight) / 2,
        cmdClearText->sizeHint().width(), resetHeight);

    const int labelHeight = lblMajor->sizeHint().height();
    const int top = rowHeight + toolbarHeight + labelHeight + Twips::toPixelsY(200);
    lblMajor->setGeometry(x0, top - labelHeight - Twips::toPixelsY(50), leftWidth, labelHeight);
    lblSub->setGeometry(
        rightX, top - labelHeight - Twips::toPixelsY(50), lblSub->sizeHint().width(), labelHeight);

    int paneHeight = brwCatLookup[0]->height();
    if (innerHeight > toolbarHeight + Twips::toPixelsY(50))
        paneHeight = innerHeight - toolbarHeight - rowHeight - Twips::toPixelsY(500);
    paneHeight = qMax(paneHeight, 0);
    brwCatLookup[0]->setGeometry(x0, top, leftWidth, paneHeight);
    const int rightWidth = qMax(innerWidth - leftWidth - Twips::toPixelsX(300), 0);
    brwCatLookup[1]->setGeometry(rightX, top, rightWidth, paneHeight);
}

bool frm_bwn1_CatLookup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == txtCatName)
            return TextFilters::refuseBar(txtCatName, key);
        if (watched == txtCatNumber)
            return filterNumberKey(key);
    }
    return QDialog::eventFilter(watched, event);
}

// Digits, backspace and paste; every other typed key is dropped silently. A paste is taken
// when it is a number once the white space around it is gone, otherwise refused.
bool frm_bwn1_CatLookup::filterNumberKey(QKeyEvent* key)
{
    if (TextFilters::isPaste(key)) {
        const QString text = TextFilters::clipboardText().trimmed();
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (digits.match(text).hasMatch())
            txtCatNumber->insert(text);
        return true;
    }
    if (key->key() == Qt::Key_Backspace)
        return false;
    const QString text = TextFilters::typedText(key);
    if (text.isEmpty())
        return false; // caret keys, Enter and Esc keep their meaning
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return true;
    }
    return false;
}

#include "frm_bwn1_CatLookup.moc"
