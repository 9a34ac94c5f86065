// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace talvinor::bench_support {

inline char benchName[] = "talvinor-bench-app";
inline char* benchArgv[] = {benchName, nullptr};
inline int benchArgc = 1;

// The Qt application of one benchmark, on the offscreen platform unless another is asked for.
class BenchApplication : public QApplication {
public:
    BenchApplication() : QApplication(platformChosen(), benchArgv) {}

private:
    static int& platformChosen() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        benchArgc = 1;
        return benchArgc;
    }
};

} // namespace talvinor::bench_support
