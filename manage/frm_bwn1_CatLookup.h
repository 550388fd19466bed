// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "manage/CategoryLookupTarget.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QKeyEvent;
class QWebChannel;
class frm_bwn1_DBedit;

// Finds an eBay sub-category on the local category pages of the current country: the left pane
// lists the major categories, their pages open on the right, and a double-click there picks a
// number or a word of the name. OK hands both to the search editor and the number to the
// quick-search category box.
class frm_bwn1_CatLookup : public QDialog {
    Q_OBJECT
public:
    frm_bwn1_CatLookup(frm_bwn1_DBedit* editor, const CategoryLookupTarget& target, QWidget* owner);
    ~frm_bwn1_CatLookup() override;

    // Creates the dialog over its owner and shows it modally without blocking; it deletes itself
    // when closed.
    static frm_bwn1_CatLookup* open(
        QWidget* owner, frm_bwn1_DBedit* editor, const CategoryLookupTarget& target);

    // The caption and the right pane's first page.
    static QString caption();
    static QString instructionPage();
    // Minimum outer size, in twips.
    static constexpr int minWidthTwips = 9405;
    static constexpr int minHeightTwips = 3000;

    bool loadingPages() const { return m_loading; }

public slots:
    // A double-click in the right pane's document, with the selection it made.
    void tempDoc_ondblclick(const QString& selection);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void cmdClearText_Click();
    void cmdOK_Click();
    void brwCatLookup_BeforeNavigate2(
        int index, const QString& address, bool topLevel, bool* cancel);
    void showCategoryPage(const QString& path);
    void installPickUpHook();
    bool filterNumberKey(QKeyEvent* key);

    struct Form;
    std::unique_ptr<Form> ui;
    QPointer<frm_bwn1_DBedit> m_editor;
    CategoryLookupTarget m_target;
    QWebChannel* m_channel = nullptr;
    bool m_loading = false;
};
