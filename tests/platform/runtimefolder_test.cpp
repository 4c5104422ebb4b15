#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/runtimefolder.h"

using namespace qy;

TEST(RuntimeFolder, ASessionWithoutOneGetsAPrivateFolder)
{
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    EnsureRuntimeFolder();
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    EXPECT_EQ(folder, PrivateRuntimeFolderPath());
    const QFileInfo info(folder);
    EXPECT_TRUE(info.isDir() && !info.isSymLink());
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                    | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());

    // A folder the session names is kept.
    qputenv("XDG_RUNTIME_DIR", "/run/user/somewhere");
    EnsureRuntimeFolder();
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), QByteArray("/run/user/somewhere"));
    if (before.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", before);
}
