// SPDX-License-Identifier: MIT
// ratemesh-table: the loan grid of any mode on the command line, for scripts and for reading.
#include "AprOutput.h"
#include "CoreText.h"
#include "GridOutput.h"
#include "LoanFileCommands.h"
#include "ScheduleOutput.h"
#include "ToolMessages.h"
#include "ToolOptions.h"
#include "Version.h"

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char **argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // The words follow LANGUAGE, LC_ALL, LC_MESSAGES and LANG; the numbers follow the locale's
    // number format and the format options, apart from the words.
    SetCoreLanguage(CoreLanguageFromEnvironment());
    try {
        const Options options = parseOptions(args);
        if (options.help) {
            std::fputs(HelpText().c_str(), stdout);
            return finishOutput(ExitComplete);
        }
        if (options.version) {
            std::printf("%s (Ratemesh 32) %s\n", Program, ProgramVersion());
            return finishOutput(ExitComplete);
        }
        const NumberFormat format = numberFormatOf(options);
        if (options.apr)
            return runApr(options, format);
        if (options.compare)
            return runCompare(options, format);
        return options.schedule ? runSchedule(options, format) : runGrid(options, format);
    } catch (const UsageError &e) {
        complain(e.reason);
        return ExitUsage;
    }
}
