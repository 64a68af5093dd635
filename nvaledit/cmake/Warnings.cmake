# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: MIT
# The warnings the control and Quorvane are compiled with, kept here so that the control built alone has them too;
# CMAKE_COMPILE_WARNING_AS_ERROR makes them errors.
set(NVALEDIT_WARNING_OPTIONS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
