// fuzz/fuzz_check.h - the fuzz targets' assertion: a broken property aborts,
// which the fuzzer reports as a crash with the input that caused it.
//
//   Check(written.size() == expected);
#pragma once

#include <cstdlib>

inline void Check(bool _condition) {
    if (!_condition) std::abort();
}
