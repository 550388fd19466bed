// SPDX-License-Identifier: GPL-3.0-or-later
#include "manage/StoreErrorMessage.h"

#include "shell/ProgramInfo.h"

QString storeErrorText(const StoreError& error)
{
    const bool duplicate = error.number == StoreError::DuplicateKey;
    switch (error.kind) {
    case StoreErrorKind::AddGroup:
        if (duplicate)
            return QStringLiteral(
                "This group name already exists. Name must be unique. Record was NOT added.");
        return QStringLiteral("Error editing the record. The record was NOT added");
    case StoreErrorKind::RenameGroup:
        if (duplicate)
            return QStringLiteral(
                "This group name already exists. Name must be unique. Record was NOT modified.");
        return QStringLiteral("Error editing the record. The record was NOT modified");
    case StoreErrorKind::AddRecord:
        return QStringLiteral("Error editing the record. The record was NOT added");
    case StoreErrorKind::ChangeRecord:
        return QStringLiteral("Error editing the record. The record was NOT modified");
    case StoreErrorKind::DeleteGroup:
    case StoreErrorKind::DeleteRecord:
        return QStringLiteral("Error editing the record. The record was NOT deleted");
    case StoreErrorKind::NoCategoryEntered:
        return QStringLiteral("No Category Entered !");
    case StoreErrorKind::CategoryNotFound:
        return QStringLiteral("Category Not Found !");
    case StoreErrorKind::NoRecordFound:
        return QStringLiteral("No record found.");
    }
    return QStringLiteral("Error editing the record. The record was NOT deleted");
}

DialogMessage storeErrorMessage(const StoreError& error)
{
    DialogMessage m;
    m.text = storeErrorText(error);
    switch (error.kind) {
    case StoreErrorKind::NoCategoryEntered:
    case StoreErrorKind::CategoryNotFound:
        m.title = QStringLiteral("No Category");
        m.icon = DialogMessage::Icon::Warning;
        break;
    case StoreErrorKind::NoRecordFound:
        m.title = ProgramInfo::title();
        m.icon = DialogMessage::Icon::None;
        break;
    default:
        m.title = QStringLiteral("Database Error");
        m.icon = DialogMessage::Icon::Warning;
        break;
    }
    return m;
}

void reportStoreError(const StoreError& error)
{
    Dialogs::instance().showMessage(storeErrorMessage(error));
}
