// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// AddressSanitizer reads these when a sanitized program starts; ASAN_OPTIONS in the environment
// still overrides them for one run.
//
// detect_stack_use_after_return=0: with it on, each call of a function with an addressable local
// takes its frame from the sanitizer's fake stack. The literal round loop that the fast fight is
// held to makes such calls for every strike and becomes ten times slower, beyond its tests'
// deadlines and CI's time. GCC 12 (Debian 12) leaves it off by default and GCC 14 (Debian 13)
// turns it on; off, both releases run the same checks. Everything else keeps its default: out of
// bounds, use after free or after scope, double free and leaks are all reported.
extern "C" const char* __asan_default_options() {
    return "detect_stack_use_after_return=0";
}
