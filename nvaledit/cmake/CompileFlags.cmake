# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: MIT
# The warnings and Qt defines the control and Quorvane are compiled with, kept here so that the control built alone
# has them too; CMAKE_COMPILE_WARNING_AS_ERROR makes the warnings errors.
set(NVALEDIT_WARNING_OPTIONS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
# Qt's safety defines: no keyword macros (as in KDE's builds), no implicit conversion between 8-bit text and QString,
# string concatenation through QStringBuilder, and no Qt API deprecated before the Qt we build on.
set(NVALEDIT_QT_DEFINITIONS QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_USE_QSTRINGBUILDER
                            QT_DISABLE_DEPRECATED_BEFORE=0x060400)
