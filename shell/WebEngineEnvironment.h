// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Chromium settings that must be in place before the application object exists.
namespace WebEngineEnvironment {

void prepare();

}
