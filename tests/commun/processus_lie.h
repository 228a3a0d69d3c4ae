#pragma once

// A program a test starts ends with the test, however the test ends: a
// timeout's SIGKILL or a Ctrl+C leave no program behind on the machine.

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

// `processus`, once started, gets SIGKILL when this process ends.
inline void lier_au_test(QProcess &processus)
{
    const pid_t test = getpid();
    processus.setChildProcessModifier([test] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The test ended before the signal was asked for: nobody would send it.
        if (getppid() != test)
            _exit(127);
    });
}
