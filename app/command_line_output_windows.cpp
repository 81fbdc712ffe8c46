// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <windows.h>

#include <QByteArray>
#include <QString>

#include "app/command_line_output.h"

namespace {

// A program with a window, started from Explorer, a shortcut or a console, has no output of its
// own: its text goes to a message box, as Qt's own command line parser does on Windows. Where
// the output is redirected to a file or a pipe (velmoth.exe --version > version.txt), it is
// written there, in UTF-8.
void show(DWORD stream, const QString& text, UINT icon) {
    const HANDLE output = GetStdHandle(stream);
    if (output != nullptr && output != INVALID_HANDLE_VALUE &&
        GetFileType(output) != FILE_TYPE_UNKNOWN) {
        const QByteArray bytes = text.toUtf8();
        DWORD written = 0;
        WriteFile(output, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        return;
    }
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Velmoth", MB_OK | icon);
}

}  // namespace

const char* const qt_option_examples = "-platform NAME and -style STYLE";

void show_answer(const QString& text) {
    show(STD_OUTPUT_HANDLE, text, MB_ICONINFORMATION);
}

void show_refusal(const QString& text) {
    show(STD_ERROR_HANDLE, text, MB_ICONERROR);
}
