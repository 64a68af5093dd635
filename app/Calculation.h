// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

// The quantity of a recording that the calculation finds from the other three.
enum class Quantity { Capacity, VideoRate, AudioRate, RecordTime };

// Finds `unknown` from the capacity C (MBytes), the video and audio bit rates V and A (kbit/s) and the recording
// time T (days); the input of the unknown quantity itself is not read. A recording time comes back already
// rounded to double precision. Raises rtl::Exception when the recording time is too small for a bit rate or
// the bit rates are too small for a recording time.
long double Calculate(Quantity unknown, long double C, long double V, long double A, long double T);
