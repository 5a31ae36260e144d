// SPDX-License-Identifier: MIT
// Runs ratemesh-table as a process, without a shell, and collects its status and output.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace tooltest {

struct ToolRun
{
    int status = -1; ///< the exit status, or -1 where a signal ended the process
    int signal = 0; ///< the signal that ended the process, or 0
    std::string out;
    std::string err;
};

/// Where the tool's standard output goes.
enum class Output {
    File, ///< a file, read back into ToolRun::out
    ClosedPipe, ///< a pipe whose reading end is closed, SIGPIPE at its default
    ClosedPipeSigpipeIgnored, ///< the same with SIGPIPE ignored, as some callers leave it
};

inline std::string slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Runs the tool with `args` under the locale `locale` (LC_ALL) and the variables `env`
/// ("NAME=value") added to the test's environment.
/// With `asOtherUser`, root runs the tool as the user nobody, for whom a folder's permissions
/// hold (root writes into any folder); other users run it as themselves.
inline ToolRun runTool(const std::vector<std::string> &args,
                       const std::string &locale = "en_US.UTF-8",
                       const std::vector<std::string> &extraEnv = {}, Output output = Output::File,
                       bool asOtherUser = false)
{
    char dir[] = "/tmp/ratemesh-table-test-XXXXXX";
    if (!mkdtemp(dir))
        return {};
    const std::string outPath = std::string(dir) + "/out";
    const std::string errPath = std::string(dir) + "/err";

    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string var = *e;
        if (!var.starts_with("LC_") && !var.starts_with("LANG="))
            env.push_back(var);
    }
    env.push_back("LC_ALL=" + locale);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());

    std::vector<char *> argv;
    std::string exe = RATEMESH_TABLE_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> copies = args;
    for (std::string &a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (std::string &v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    if (output != Output::File) {
        if (pipe(pipeEnds) != 0)
            return {};
        // Nobody reads: closed here, before the fork, no process holds the reading end while
        // the tool writes, and its first write meets a closed pipe.
        close(pipeEnds[0]);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        int out = -1;
        if (output == Output::File) {
            out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        } else {
            out = pipeEnds[1];
            signal(SIGPIPE, output == Output::ClosedPipe ? SIG_DFL : SIG_IGN);
        }
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        if (asOtherUser && geteuid() == 0) {
            // The program is opened while still root: nobody may not be let into the folders
            // on its path (a checkout in root's own home), but may run the file itself.
            const int program = open(argv[0], O_RDONLY | O_CLOEXEC);
            if (program < 0 || setgid(65534) != 0 || setuid(65534) != 0)
                _exit(126);
            fexecve(program, argv.data(), envp.data());
            _exit(127);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (output != Output::File)
        close(pipeEnds[1]);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    ToolRun run;
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
    run.out = slurp(outPath);
    run.err = slurp(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    rmdir(dir);
    return run;
}

/// `args` followed by `more`.
inline std::vector<std::string> with(std::vector<std::string> args,
                                     const std::vector<std::string> &more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

inline std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

/// Cells of a TSV output, [row][column]; trailing empty cells kept.
inline std::vector<std::vector<std::string>> cells(const std::string &tsv)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string &line : split(tsv, '\n')) {
        std::vector<std::string> row;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            row.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace tooltest
