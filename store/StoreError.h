// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What stopped a store operation. The first six are store errors, by the operation that met them;
// the last three are refusals the operation makes itself before it changes anything.
enum class StoreErrorKind {
    AddGroup = 1,
    RenameGroup = 2,
    DeleteGroup = 3,
    AddRecord = 4, // a phrase or a tracked auction
    ChangeRecord = 5, // a phrase
    DeleteRecord = 6, // a phrase or a tracked auction
    NoCategoryEntered,
    CategoryNotFound,
    NoRecordFound,
};

struct StoreError {
    // Error numbers the store gives besides the engine's own codes.
    static constexpr int DuplicateKey = 3022;
    static constexpr int NoCurrentRecord = 3021;
    static constexpr int RecordDeleted = 3167;

    int number = 0; // 0 for the refusals
    StoreErrorKind kind = StoreErrorKind::DeleteRecord;

    bool operator==(const StoreError& other) const
    {
        return number == other.number && kind == other.kind;
    }
};
