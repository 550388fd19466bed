// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/StoreError.h"

#include <optional>
#include <utility>

// The outcome of a store write: its value, or the error that stopped it.
template <typename T> class StoreResult {
public:
    StoreResult(T value)
        : m_value(std::move(value))
    {
    }
    StoreResult(const StoreError& error)
        : m_error(error)
    {
    }
    bool ok() const { return !m_error; }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const T& value() const { return *m_value; }
    // Only when !ok().
    const StoreError& error() const { return *m_error; }

private:
    std::optional<T> m_value;
    std::optional<StoreError> m_error;
};

template <> class StoreResult<void> {
public:
    StoreResult() = default;
    StoreResult(const StoreError& error)
        : m_error(error)
    {
    }
    bool ok() const { return !m_error; }
    explicit operator bool() const { return ok(); }
    const StoreError& error() const { return *m_error; }

private:
    std::optional<StoreError> m_error;
};
