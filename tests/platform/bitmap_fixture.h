// Shared pieces of the picture loader's tests: a temporary working folder to write
// fixture files into, and a load's outcome written as one comparable string.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

#include "bitmap.h"
#include "bmp_outcomes.h"
#include "rtl/errors.h"

namespace bmptest {

// What loading path into bitmap did: "ok", "empty", or the error's type and message.
inline std::string outcome(platform::TBitmap& bitmap, const std::string& path)
{
    try {
        bitmap.LoadFromFile(path);
        return bitmap.Empty() ? "empty" : "ok";
    } catch (const rtl::EReadError& e) {
        return std::string("EReadError: ") + e.what();
    } catch (const rtl::EInvalidGraphic& e) {
        return std::string("EInvalidGraphic: ") + e.what();
    } catch (const rtl::EFOpenError& e) {
        return std::string("EFOpenError: ") + e.what();
    } catch (const std::exception& e) {
        return std::string("other: ") + e.what();
    }
}

// True when actual is expected, or starts with expected less its final '*'.
inline bool matches(const std::string& actual, const std::string& expected)
{
    if (!expected.empty() && expected.back() == '*')
        return actual.compare(0, expected.size() - 1, expected, 0, expected.size() - 1) == 0;
    return actual == expected;
}

// Each test runs in a fresh empty working folder, so that the relative paths the
// program builds ("./Bilder/...", with backslashes) resolve inside it.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        saved_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    }

    void TearDown() override { QDir::setCurrent(saved_); }

    // Writes bytes to name (UTF-8, slashes, relative to the working folder).
    static void write(const QString& name, const std::string& bytes)
    {
        QDir().mkpath(QFileInfo(name).path());
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

private:
    QTemporaryDir folder_;
    QString saved_;
};

} // namespace bmptest
