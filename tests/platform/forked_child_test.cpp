// The forked child that the full-disk tests run in, made after the test program has used
// Qt's global thread pool (painting and image conversion use it): the pool's idle threads
// live only in the parent, so the child must get threads of its own for pool work.
#include "support/FileSizeLimit.h"

#include <QSemaphore>
#include <QThreadPool>
#include <gtest/gtest.h>

using dy::test::inChildWithFileSizeLimit;

TEST(ForkedChild, RunsThreadPoolWorkAfterTheParentUsedThePool) {
    QSemaphore started;
    for (int i = 0; i < 4; ++i)
        QThreadPool::globalInstance()->start([&started] { started.release(); });
    started.acquire(4); // the pool keeps its threads, idle
    const QByteArray report = inChildWithFileSizeLimit(RLIM_INFINITY, [] {
        QSemaphore ran;
        QThreadPool::globalInstance()->start([&ran] { ran.release(); });
        return QByteArray(ran.tryAcquire(1, 10000) ? "ran" : "never ran");
    });
    EXPECT_EQ(report, QByteArray("ran"));
}
