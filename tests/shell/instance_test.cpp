// Starts the built program (a copy in a temporary program folder, on the
// offscreen platform, where messages go to standard error): a second copy
// reports the running one and ends, the first runs on, and a copy that was
// killed leaves nothing that blocks the next start.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include "shell/startup.h"
#include "shelltestdb.h"

using namespace qy;
using qy::test::ReadValue;

namespace {

class InstanceTest : public qy::test::ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        program = dir.filePath(QStringLiteral("ZovQy"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QY_APP_DIR "/ZovQy"), program)) << "build ZovQy first";
        lockPath = SingleInstanceLockPath(dir.path());
    }
    void TearDown() override
    {
        for (QProcess* p : started) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
            delete p;
        }
        QFile::remove(lockPath);
        ProgramFolder::TearDown();
    }
    QProcess* Start()
    {
        auto* p = new QProcess;
        started << p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(dir.path());
        p->start(program, {});
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
    // Waits until the program in the folder has counted its start (its start-up ran).
    bool WaitForStarts(int n)
    {
        for (int i = 0; i < 300; ++i) {
            if (ReadValue(menuDb, QStringLiteral("SELECT 使用数 FROM 常规表 WHERE 类别ID = 'SoftName'")).toInt() >= n)
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    // Starts a copy that must find another running: it says so and ends.
    void ExpectRefused()
    {
        QProcess* second = Start();
        ASSERT_TRUE(second->waitForFinished(30000));
        EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second->exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(second->readAllStandardError()).contains(AlreadyRunningMessage));
    }

    QString program, lockPath;
    QList<QProcess*> started;
};

} // namespace

TEST_F(InstanceTest, SecondCopyEndsAndAKilledCopyDoesNotBlock)
{
    QProcess* first = Start();
    ASSERT_TRUE(WaitForStarts(1));
    ExpectRefused();
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_FALSE(first->waitForFinished(300)); // still running
    // The refused copy counted nothing.
    EXPECT_EQ(ReadValue(menuDb, QStringLiteral("SELECT 使用数 FROM 常规表 WHERE 类别ID = 'SoftName'")).toInt(), 1);

    first->kill(); // no clean-up: its lock file stays behind
    ASSERT_TRUE(first->waitForFinished(10000));
    EXPECT_TRUE(QFileInfo::exists(lockPath));

    QProcess* third = Start();
    ASSERT_TRUE(WaitForStarts(2));
    EXPECT_EQ(third->state(), QProcess::Running);
    ExpectRefused();
    EXPECT_EQ(third->state(), QProcess::Running);
}
