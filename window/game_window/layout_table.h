// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace velmoth {

// The window is laid out in twips; Qt places widgets in device-independent pixels.
inline constexpr int twips_per_pixel = 15;
inline constexpr int client_width = 7440;
inline constexpr int client_height = 3705;

enum class ControlKind { text_box, label, button };

// Flags of a text box; the other kinds take none, and a text box without read_only is typed in.
enum ControlFlag : unsigned {
    no_flags = 0,
    read_only = 1U << 0,
    hidden = 1U << 1,
};

struct ControlRow {
    std::string_view name;
    ControlKind kind;
    int left, top, width, height;  // twips
    std::string_view caption;      // of a label or a button; a text box shows its field
    unsigned flags;
    // Empty: the caption says it. A button's begins with its caption, so that the name a
    // player hears is the one on screen; a label's tells its box from others of its caption.
    std::string_view accessible_name;
    std::string_view buddy;  // the text box a label names
};

// In tab order: Qt's focus chain follows creation order, so rows built in this order need no
// explicit tab order.
// clang-format off
inline constexpr std::array<ControlRow, 42> layout_table = [] {
    using enum ControlKind;
    return std::array<ControlRow, 42>{{
        {"main",        text_box, 120,  120,  2055, 975, "",                   read_only,            "タイトル行",                       ""},
        {"hp",          text_box, 4080, 600,  1575, 270, "",                   read_only,            "最大HP",                           ""},
        {"Label2",      label,    4080, 240,  615,  255, "最大HP",             no_flags,             "",                                 "hp"},
        {"atk",         text_box, 4080, 1440, 1575, 270, "",                   read_only,            "攻撃力",                           ""},
        {"Label3",      label,    4080, 1080, 615,  255, "攻撃力",             no_flags,             "",                                 "atk"},
        {"def",         text_box, 4080, 2280, 1575, 270, "",                   read_only,            "防御力",                           ""},
        {"Label4",      label,    4080, 1920, 615,  255, "防御力",             no_flags,             "",                                 "def"},
        {"kougeki",     button,   120,  3240, 2775, 375, "攻撃",               no_flags,             "",                                 ""},
        {"nigeru",      button,   3000, 3240, 735,  375, "逃げる",             no_flags,             "",                                 ""},
        {"Label5",      label,    3960, 2760, 1575, 255, "ステータスポイント", no_flags,             "",                                 "stp"},
        {"stp",         text_box, 5520, 2760, 1815, 270, "",                   read_only,            "ステータスポイント",               ""},
        {"battle_s",    text_box, 120,  2880, 1455, 270, "",                   no_flags,             "数値指定で戦う",                   ""},
        {"battle_s_ok", button,   1680, 2880, 375,  255, "ok",                 no_flags,             "okで相手を決める",                 ""},
        {"Label6",      label,    240,  2520, 1335, 255, "数値指定で戦う",     no_flags,             "",                                 "battle_s"},
        {"hp_p",        button,   5760, 600,  255,  255, "1",                  no_flags,             "1ポイントで最大HP +10",            ""},
        {"atk_p",       button,   5760, 1440, 255,  255, "1",                  no_flags,             "1ポイントで攻撃力 +1",             ""},
        {"def_p",       button,   5760, 2280, 255,  255, "1",                  no_flags,             "1ポイントで防御力 +1",             ""},
        {"Label7",      label,    6240, 3360, 735,  255, "by Velmoth",         no_flags,             "",                                 ""},
        {"hp_n",        text_box, 2640, 2880, 975,  270, "",                   read_only,            "プレーヤーのHP",                    ""},
        {"Label8",      label,    2400, 2520, 975,  255, "プレーヤー",         no_flags,             "",                                 ""},
        {"Label9",      label,    2280, 2880, 375,  255, "HP",                 no_flags,             "プレーヤーのHP",                    "hp_n"},
        {"Label10",     label,    2280, 120,  735,  255, "相手",               no_flags,             "",                                 ""},
        {"Label11",     label,    2280, 480,  375,  255, "HP",                 no_flags,             "相手のHP",                          "m_hp"},
        {"m_hp",        text_box, 2640, 480,  1095, 270, "",                   read_only,            "相手のHP",                          ""},
        {"Label12",     label,    2280, 960,  375,  255, "攻撃",               no_flags,             "相手の攻撃",                        "m_atk"},
        {"m_atk",       text_box, 2760, 960,  975,  270, "",                   read_only,            "相手の攻撃",                        ""},
        {"Label13",     label,    2280, 1440, 375,  255, "防御",               no_flags,             "相手の防御",                        "m_def"},
        {"m_def",       text_box, 2760, 1440, 975,  270, "",                   read_only,            "相手の防御",                        ""},
        {"Label14",     label,    2280, 1920, 615,  255, "ポイント",           no_flags,             "相手のポイント",                    "m_stp"},
        {"m_stp",       text_box, 3000, 1920, 735,  270, "",                   read_only,            "相手のポイント",                    ""},
        {"Label15",     label,    5400, 3360, 735,  255, "2005/9/3",           no_flags,             "",                                 ""},
        {"sw",          text_box, 4680, 3240, 255,  270, "",                   read_only | hidden,   "戦闘フラグ",                       ""},
        {"hp_10p",      button,   6120, 600,  495,  255, "100",                no_flags,             "100ポイントで最大HP +1000",        ""},
        {"atk_10p",     button,   6120, 1440, 495,  255, "100",                no_flags,             "100ポイントで攻撃力 +100",         ""},
        {"def_10p",     button,   6120, 2280, 495,  255, "100",                no_flags,             "100ポイントで防御力 +100",         ""},
        {"hp_100p",     button,   6720, 600,  495,  255, "10万",               no_flags,             "10万ポイントで最大HP +100万",      ""},
        {"atk_100p",    button,   6720, 1440, 495,  255, "10万",               no_flags,             "10万ポイントで攻撃力 +10万",       ""},
        {"def_100p",    button,   6720, 2280, 495,  255, "10万",               no_flags,             "10万ポイントで防御力 +10万",       ""},
        {"win",         text_box, 960,  1320, 975,  270, "",                   read_only,            "勝ち",                             ""},
        {"Label1",      label,    240,  1320, 495,  255, "勝ち",               no_flags,             "",                                 "win"},
        {"Label16",     label,    240,  1800, 495,  255, "負け",               no_flags,             "",                                 "lose"},
        {"lose",        text_box, 960,  1800, 975,  270, "",                   read_only,            "負け",                             ""},
    }};
}();
// clang-format on

// The lines are painted by the window, not widgets, so no code looks them up by name: the name
// column is there for the reader, to match each row with the game's own line (it has no Line5
// or Line6).
struct LineRow {
    std::string_view name;
    int x1, y1, x2, y2;  // twips
};

// clang-format off
inline constexpr std::array<LineRow, 7> line_table{{
    {"Line1", 3960, 2640, 7320, 2640},
    {"Line2", 7320, 120,  7320, 2640},
    {"Line3", 3960, 120,  7320, 120},
    {"Line4", 3960, 2640, 3960, 120},
    {"Line7", 3960, 3120, 7320, 3120},
    {"Line8", 2280, 2400, 3720, 2400},
    {"Line9", 3840, 120,  3840, 3600},
}};
// clang-format on

constexpr bool button_names_begin_with_captions() {
    for (const ControlRow& row : layout_table) {
        if (row.kind == ControlKind::button && !row.accessible_name.empty() &&
            !row.accessible_name.starts_with(row.caption)) {
            return false;
        }
    }
    return true;
}
static_assert(button_names_begin_with_captions(), "a button's spoken name begins with its caption");

constexpr bool whole_pixels() {
    for (const ControlRow& row : layout_table) {
        for (const int twips : {row.left, row.top, row.width, row.height}) {
            if (twips % twips_per_pixel != 0)
                return false;
        }
    }
    for (const LineRow& line : line_table) {
        for (const int twips : {line.x1, line.y1, line.x2, line.y2}) {
            if (twips % twips_per_pixel != 0)
                return false;
        }
    }
    return client_width % twips_per_pixel == 0 && client_height % twips_per_pixel == 0;
}
static_assert(whole_pixels(), "every position and size must be a whole number of pixels");

}  // namespace velmoth
