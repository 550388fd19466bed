// SPDX-License-Identifier: GPL-3.0-or-later
#include "manage/StoreErrorMessage.h"

#include "shell/ProgramInfo.h"

#include <QCoreApplication>

namespace {

// The context of the texts below.
struct StoreErrorMessage {
    Q_DECLARE_TR_FUNCTIONS(StoreErrorMessage)
};

}

QString storeErrorText(const StoreError& error)
{
    // The number is looked at only for adding or renaming a group. For the other kinds a duplicate
    // key gets the same text as another failure.
    const bool duplicate = error.number == StoreError::DuplicateKey;
    switch (error.kind) {
    case StoreErrorKind::AddGroup:
        if (duplicate)
            return StoreErrorMessage::tr(
                "This group name already exists. Name must be unique. Record was NOT added.");
        return StoreErrorMessage::tr("Error editing the record. The record was NOT added");
    case StoreErrorKind::RenameGroup:
        if (duplicate)
            return StoreErrorMessage::tr(
                "This group name already exists. Name must be unique. Record was NOT modified.");
        return StoreErrorMessage::tr("Error editing the record. The record was NOT modified");
    case StoreErrorKind::AddRecord:
        return StoreErrorMessage::tr("Error editing the record. The record was NOT added");
    case StoreErrorKind::ChangeRecord:
        return StoreErrorMessage::tr("Error editing the record. The record was NOT modified");
    // Deleting a group and deleting a record share one text, since it speaks only of the record.
    case StoreErrorKind::DeleteGroup:
    case StoreErrorKind::DeleteRecord:
        return StoreErrorMessage::tr("Error editing the record. The record was NOT deleted");
    case StoreErrorKind::NoCategoryEntered:
        return StoreErrorMessage::tr("No Category Entered !");
    case StoreErrorKind::CategoryNotFound:
        return StoreErrorMessage::tr("Category Not Found !");
    case StoreErrorKind::NoRecordFound:
        return StoreErrorMessage::tr("No record found.");
    }
    // Reached only by a kind that has no case above, so that even such a value gives the user a
    // text.
    return StoreErrorMessage::tr("Error editing the record. The record was NOT deleted");
}

DialogMessage storeErrorMessage(const StoreError& error)
{
    DialogMessage m;
    m.text = storeErrorText(error);
    // Title and icon depend on the kind alone, not on the number. For example, AddGroup with
    // DuplicateKey has the text about the existing name, but takes the default branch here:
    // "Database Error" with a warning icon.
    switch (error.kind) {
    case StoreErrorKind::NoCategoryEntered:
    case StoreErrorKind::CategoryNotFound:
        m.title = StoreErrorMessage::tr("No Category");
        m.icon = DialogMessage::Icon::Warning;
        break;
    // Finding nothing is shown as plain information: the program's own title and no icon.
    case StoreErrorKind::NoRecordFound:
        m.title = ProgramInfo::title();
        m.icon = DialogMessage::Icon::None;
        break;
    default:
        m.title = StoreErrorMessage::tr("Database Error");
        m.icon = DialogMessage::Icon::Warning;
        break;
    }
    return m;
}

// The message is built completely before it is handed to the shared Dialogs instance, so callers
// that need only the wording can use storeErrorText() without showing a box.
void reportStoreError(const StoreError& error)
{
    Dialogs::instance().showMessage(storeErrorMessage(error));
}
