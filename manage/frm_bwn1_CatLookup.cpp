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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

// A twip is 1/1440 inch, so this is a width of 2.5 inches.
constexpr int leftPaneTwips = 3600;

// What the right pane's pages may call: the double-click pick-up, nothing else.
class PickUpBridge : public QObject {
    Q_OBJECT
public:
    // The dialog is both parent and receiver, so the bridge cannot outlive the object it calls.
    explicit PickUpBridge(frm_bwn1_CatLookup* dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
    }
    // Q_INVOKABLE makes the method visible to script through the web channel. The text arrives as
    // the page sent it; sorting and checking it is left to the dialog.
    Q_INVOKABLE void pick(const QString& selection) { m_dialog->tempDoc_ondblclick(selection); }

private:
    frm_bwn1_CatLookup* m_dialog;
};

// Joins Qt's channel library and the listener into one source, library first, because the listener
// uses its QWebChannel constructor. Returns an empty string when the library resource cannot be
// opened.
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

// Holds plain pointers only: the widgets are children of the dialog, which deletes them. They stay
// null until buildControls() has run.
struct frm_bwn1_CatLookup::Form {
    QLabel* lblMajor = nullptr;
    QLabel* lblSub = nullptr;
    WebBrowser* brwCatLookup[2] = {};
    NavigationToolbar* tbrTabBrwNav = nullptr;
    QLabel* lblCatName = nullptr;
    QLineEdit* txtCatName = nullptr;
    QLabel* lblCatNumber = nullptr;
    QLineEdit* txtCatNumber = nullptr;
    QPushButton* cmdClearText = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// The order of the three calls matters. The hook needs the right pane from buildControls(), and it
// must be in place before Form_Load() opens the first page there, or that document would load
// without the listener.
frm_bwn1_CatLookup::frm_bwn1_CatLookup(
    frm_bwn1_DBedit* editor, const CategoryLookupTarget& target, QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Form>())
    , m_editor(editor)
    , m_target(target)
{
    setObjectName(QStringLiteral("frm_bwn1_CatLookup"));
    setWindowTitle(caption());
    setSizeGripEnabled(true);

    buildControls();
    installPickUpHook();
    Form_Load();
}

// Defined here because destroying ui needs the complete Form type.
frm_bwn1_CatLookup::~frm_bwn1_CatLookup() = default;

void frm_bwn1_CatLookup::buildControls()
{
    // Widgets join the tab order as they are created, so Tab goes through name, number, reset, OK
    // and Cancel before it reaches the two browser panes.
    ui->txtCatName = new QLineEdit(this);
    ui->lblCatName = new QLabel(tr("Category Name:"), this);
    ui->lblCatName->setBuddy(ui->txtCatName);
    ui->txtCatNumber = new QLineEdit(this);
    ui->lblCatNumber = new QLabel(tr("Category Number:"), this);
    ui->lblCatNumber->setBuddy(ui->txtCatNumber);
    ui->cmdClearText = new QPushButton(tr("Reset Fields"), this);
    ui->cmdClearText->setAutoDefault(false);
    ui->cmdOK = new QPushButton(tr("OK"), this);
    // Enter in either text box triggers OK. The other two buttons give up autoDefault so that they
    // do not take over this role when focused.
    ui->cmdOK->setDefault(true);
    ui->cmdCancel = new QPushButton(tr("Cancel"), this);
    ui->cmdCancel->setAutoDefault(false);

    ui->lblMajor = new QLabel(tr("Major Category:"), this);
    ui->lblSub = new QLabel(tr("Sub-Category:"), this);
    for (int i = 0; i < 2; ++i) {
        ui->brwCatLookup[i] = new WebBrowser(this);
        ui->brwCatLookup[i]->setObjectName(QStringLiteral("brwCatLookup%1").arg(i));
        // Both panes share one handler and are told apart by the captured index. The handler's
        // cancel flag is translated into the decision the browser expects.
        ui->brwCatLookup[i]->setNavigationPolicy([this, i](const QString& address, bool topLevel) {
            bool cancel = false;
            brwCatLookup_BeforeNavigate2(i, address, topLevel, &cancel);
            return cancel ? NavigationDecision::Cancel : NavigationDecision::Accept;
        });
    }
    ui->brwCatLookup[0]->setAccessibleName(ui->lblMajor->text());
    ui->brwCatLookup[1]->setAccessibleName(ui->lblSub->text());
    ui->lblMajor->setBuddy(ui->brwCatLookup[0]);
    ui->lblSub->setBuddy(ui->brwCatLookup[1]);

    ui->tbrTabBrwNav = new NavigationToolbar(this);
    ui->tbrTabBrwNav->setObjectName(QStringLiteral("tbrTabBrwNav"));
    ui->tbrTabBrwNav->setAccessibleName(tr("Category page navigation"));
    // The toolbar acts on the right pane only; the left one keeps showing the list of major
    // categories.
    ui->tbrTabBrwNav->setTarget([this] { return ui->brwCatLookup[1]; });

    const std::pair<QWidget*, const char*> controlNames[] = { { ui->lblMajor, "lblMajor" },
        { ui->lblSub, "lblSub" }, { ui->lblCatName, "lblCatName" },
        { ui->txtCatName, "txtCatName" }, { ui->lblCatNumber, "lblCatNumber" },
        { ui->txtCatNumber, "txtCatNumber" }, { ui->cmdClearText, "cmdClearText" },
        { ui->cmdOK, "cmdOK" }, { ui->cmdCancel, "cmdCancel" } };
    for (const auto& [control, name] : controlNames)
        control->setObjectName(QLatin1String(name));

    // Top line: the picked values, OK and Cancel at the right edge. Below: the reset button over
    // the major categories, the toolbar over the sub-category pages, which take all the room
    // the window gives.
    const int gap = Twips::toPixelsX(100);
    auto* picked = new QHBoxLayout;
    picked->setSpacing(gap);
    picked->addWidget(ui->lblCatName);
    picked->addWidget(ui->txtCatName, 1);
    picked->addWidget(ui->lblCatNumber);
    picked->addWidget(ui->txtCatNumber);
    // The name box grows first, up to its usual width.
    picked->addStretch();
    picked->addWidget(ui->cmdOK);
    picked->addWidget(ui->cmdCancel);
    ui->txtCatName->setMinimumWidth(Twips::toPixelsX(1200));
    ui->txtCatName->setMaximumWidth(Twips::toPixelsX(3600));
    ui->txtCatNumber->setFixedWidth(Twips::toPixelsX(1200));

    auto* panes = new QGridLayout;
    panes->setHorizontalSpacing(gap);
    panes->addWidget(ui->cmdClearText, 0, 0, Qt::AlignLeft);
    panes->addWidget(ui->tbrTabBrwNav, 0, 1, Qt::AlignLeft);
    panes->addWidget(ui->lblMajor, 1, 0);
    panes->addWidget(ui->lblSub, 1, 1);
    panes->addWidget(ui->brwCatLookup[0], 2, 0);
    panes->addWidget(ui->brwCatLookup[1], 2, 1);
    // The left pane has a fixed width and column 1 the only stretch, so widening the window
    // benefits the sub-category pages alone.
    ui->brwCatLookup[0]->setFixedWidth(Twips::toPixelsX(leftPaneTwips));
    panes->setColumnStretch(1, 1);
    panes->setRowStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(gap, Twips::toPixelsY(100), gap, Twips::toPixelsY(100));
    layout->addLayout(picked);
    layout->addLayout(panes, 1);

    // Two layers guard each box. The validators judge the resulting text however it came in,
    // including by drag and drop; the event filters see key presses first and can show a message
    // or clean up a paste.
    TextFilters::guardAgainstBar(ui->txtCatName);
    TextFilters::guardDigits(ui->txtCatNumber);
    ui->txtCatName->installEventFilter(this);
    ui->txtCatNumber->installEventFilter(this);

    connect(ui->cmdClearText, &QPushButton::clicked, this, &frm_bwn1_CatLookup::cmdClearText_Click);
    connect(ui->cmdOK, &QPushButton::clicked, this, &frm_bwn1_CatLookup::cmdOK_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frm_bwn1_CatLookup* frm_bwn1_CatLookup::open(
    QWidget* owner, frm_bwn1_DBedit* editor, const CategoryLookupTarget& target)
{
    // The dialog deletes itself when closed, so the returned pointer is good only until then and a
    // caller that keeps it should use a QPointer.
    auto* dialog = new frm_bwn1_CatLookup(editor, target, owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The qualified name is needed because the static open() of this class hides the one in
    // QDialog. That one shows the dialog window-modally and returns at once, so results come
    // through cmdOK_Click() and not from here.
    dialog->QDialog::open();
    return dialog;
}

QString frm_bwn1_CatLookup::caption()
{
    return tr("eBay Category Lookup");
}

QString frm_bwn1_CatLookup::instructionPage()
{
    const QString steps[] = { tr("Select the major eBay category that you want."),
        tr("Double-click on a sub-category number to select it."),
        tr("Highlight and drag a sub-category name to the Catgory Name textbox.") };
    QString page = QStringLiteral("about:<font face=arial size=2><hr>");
    // Numbers start at 1 and a break comes before each step but the first. Only the step's text is
    // escaped, so a translation may contain "<" or "&" without becoming markup.
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            page += QStringLiteral("<br>");
        page += QStringLiteral("<b>%1.</b> ").arg(i + 1) + steps[i].toHtmlEscaped();
    }
    return page + QStringLiteral("<hr></font>");
}

void frm_bwn1_CatLookup::installPickUpHook()
{
    const QString source = pickUpScript();
    // Without the script the dialog still works: name and number can be typed, pasted or dragged
    // into the boxes.
    if (source.isEmpty())
        return;
    m_channel = new QWebChannel(this);
    // The name must equal the one the script looks up in channel.objects.
    m_channel->registerObject(QStringLiteral("catLookup"), new PickUpBridge(this));
    QWebEnginePage* page = ui->brwCatLookup[1]->page();
    // Channel and script must run in the same script world, or the script would find no transport
    // and give up. The application world also keeps them apart from the page's own scripts.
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
    ui->txtCatName->clear();
    ui->txtCatNumber->clear();

    // The minimum must be set before the size is computed, since expandedTo() below reads it back.
    setMinimumSize(Twips::toPixelsX(minWidthTwips), Twips::toPixelsY(minHeightTwips));
    if (QScreen* screen = (parentWidget() ? parentWidget()->screen() : this->screen())) {
        const QRect available = screen->availableGeometry();
        // Takes 80% of the width and 90% of the height of the usable screen: 1920 by 1040 gives
        // 1536 by 936, unless the minimum is larger. Centring follows the resize because it uses
        // the new width and height.
        const QSize size(int(available.width() * 0.8), int(available.height() * 0.9));
        resize(size.expandedTo(minimumSize()));
        move(available.center() - QPoint(width() / 2, height() / 2));
    }

    // Pictures handed in by the caller are used as they are; loading from the program folder
    // happens only when there are none.
    if (!m_target.navImages.isEmpty()) {
        ui->tbrTabBrwNav->setImages(m_target.navImages);
    } else {
        SupportPictures pictures;
        QString file;
        QString problem;
        pictures.load(ProgramFolder::path(), &file, &problem);
        ui->tbrTabBrwNav->setImages(pictures.browserNav);
    }

    // While the flag is set, brwCatLookup_BeforeNavigate2() lets the left pane navigate instead of
    // sending the address to the right one.
    m_loading = true;
    showCategoryPage(ProgramFolder::file(
        QStringLiteral("support/") + Func_GetCategoryPage(m_target.countryCode)));
    ui->brwCatLookup[1]->navigate(instructionPage());
    m_loading = false;
}

// The category pages have no file extension, and Chromium shows a file of unknown type as a
// blank page: the page is handed over as HTML with its own address as base, so that its links
// still resolve beside it. A missing page goes to its file address for the browser's error page.
void frm_bwn1_CatLookup::showCategoryPage(const QString& path)
{
    WebBrowser* left = ui->brwCatLookup[0];
    QFile file(path);
    // The isFile() test also turns away a folder, and a file that exists but cannot be opened
    // takes the same way out.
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
    // Left alone are navigations of the right pane, those made while the form loads, and those
    // inside a frame of the left page.
    if (index != 0 || m_loading || !topLevel)
        return;
    // The left page stays; what it links to opens on the right.
    *cancel = true;
    QPointer<WebBrowser> right = ui->brwCatLookup[1];
    // The navigation is queued so that the left pane gets its cancel answer before the right one
    // starts loading. By then the pane may be gone, hence the QPointer; with the dialog as
    // context, the call is dropped if the dialog is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [right, address] {
            if (right)
                right->navigate(address);
        },
        Qt::QueuedConnection);
}

// Sorts a picked text by its content: a number goes to the number box, a text with a bar is
// refused with a message, and other text goes to the name box. Blank selections are ignored.
void frm_bwn1_CatLookup::tempDoc_ondblclick(const QString& selection)
{
    const QString text = selection.trimmed();
    if (text.isEmpty())
        return;
    if (TextFilters::isNumber(text, true)) {
        ui->txtCatNumber->setText(text);
        return;
    }
    if (text.contains(QLatin1Char('|'))) {
        TextFilters::showBarMessage();
        return;
    }
    // A number replaces the old one, but a name is added to, because a double-click usually
    // selects a single word: "Coins" followed by a pick of "Medals" becomes "Coins Medals".
    ui->txtCatName->setText(ui->txtCatName->text() + QLatin1Char(' ') + text);
}

void frm_bwn1_CatLookup::cmdClearText_Click()
{
    ui->txtCatName->clear();
    ui->txtCatNumber->clear();
}

// Hands the values to whichever receivers exist: the editor gets number and name, the category box
// the number only. Both may be absent, and the dialog closes as accepted all the same.
void frm_bwn1_CatLookup::cmdOK_Click()
{
    if (m_editor)
        m_editor->SetCategoryValues(ui->txtCatNumber->text(), ui->txtCatName->text());
    if (QComboBox* box = m_target.mainCategoryBox) {
        // An editable box takes any number as typed text. A fixed list can only select an entry
        // with exactly this text and otherwise keeps its current one.
        if (box->isEditable())
            box->setEditText(ui->txtCatNumber->text());
        else
            box->setCurrentText(ui->txtCatNumber->text());
    }
    accept();
}

bool frm_bwn1_CatLookup::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the key from the text box. Only key presses are looked at here; other
    // ways of changing the text are left to the validators.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == ui->txtCatName)
            return TextFilters::refuseBar(ui->txtCatName, key);
        if (watched == ui->txtCatNumber)
            return filterNumberKey(key);
    }
    return QDialog::eventFilter(watched, event);
}

// Digits, backspace and paste; every other typed key is dropped silently. A paste is taken
// when it is a number once the white space around it is gone, otherwise refused.
bool frm_bwn1_CatLookup::filterNumberKey(QKeyEvent* key)
{
    // The paste is consumed in either case, since the box's own paste would bring the untrimmed
    // text. A clipboard of " 267 " puts "267" in place of the selection, while "26 7" changes
    // nothing.
    if (TextFilters::isPaste(key)) {
        const QString text = TextFilters::clipboardText().trimmed();
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (digits.match(text).hasMatch())
            ui->txtCatNumber->insert(text);
        return true;
    }
    if (key->key() == Qt::Key_Backspace)
        return false;
    const QString text = TextFilters::typedText(key);
    if (text.isEmpty())
        return false; // caret keys, Enter and Esc keep their meaning
    // The comparison admits the ASCII digits only; digits of other scripts are dropped like
    // letters.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return true;
    }
    return false;
}

#include "frm_bwn1_CatLookup.moc"
