// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Chromium settings that must be in place before the application object exists.
namespace WebEngineEnvironment {

// Bidwren's settings: those of prepareEngineDefaults, and pages of one site share a renderer.
void prepare();
// Only what any program with Qt WebEngine needs here: no sandbox when run as root, no calls
// home. The benchmarks' bare programs, which stand for a plain Qt WebEngine program, use this.
void prepareEngineDefaults();

}
