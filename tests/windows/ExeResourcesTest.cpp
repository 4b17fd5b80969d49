// SPDX-License-Identifier: GPL-3.0-or-later
// The built quellmark.exe read the way Windows reads it: through the
// loader's resource functions and the version API, not by parsing the
// resource script. Runs under Wine in the Windows build.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>

namespace {

// The version of project() in the top CMakeLists.txt, "1.5.0.2", as the
// fixed part of a version record holds it: two 32-bit halves of two 16-bit
// numbers each.
struct FixedVersion {
    DWORD ms = 0;
    DWORD ls = 0;
};

// Numbers absent from the version count as 0, so "1.5" would give ls = 0. Each number has to fit
// in 16 bits, or it would run into its neighbour in the same half.
FixedVersion ProjectVersion()
{
    const QStringList parts = QStringLiteral(QUELLMARK_VERSION).split(QLatin1Char('.'));
    const auto part = [&](int i) { return i < parts.size() ? DWORD(parts[i].toUInt()) : DWORD(0); };
    return {(part(0) << 16) | part(1), (part(2) << 16) | part(3)};
}

// The string is static because callers get a bare pointer into it; a local one would be gone by
// the time they used it.
const wchar_t* ProgramPath()
{
    static const std::wstring path = QString::fromUtf8(QUELLMARK_EXE_PATH).toStdWString();
    return path.c_str();
}

class ProgramImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Mapped as data, the program's entry point is not run and its imports are not resolved,
        // so the resources can be read without starting anything.
        module_ = LoadLibraryExW(ProgramPath(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << "cannot load " << QUELLMARK_EXE_PATH << " as data, error " << GetLastError();
    }
    void TearDown() override
    {
        // TearDown also runs when the assertion in SetUp has failed, and then there is no module
        // to free.
        if (module_)
            FreeLibrary(module_);
    }

    // Gives back a copy of the resource's bytes, which stays valid after the module is freed.
    // Empty means that the resource was not found, could not be loaded or has no bytes. The type
    // comes first here, while FindResourceW takes the name first.
    QByteArray Resource(const wchar_t* type, const wchar_t* name) const
    {
        HRSRC found = FindResourceW(module_, name, type);
        if (!found)
            return {};
        HGLOBAL loaded = LoadResource(module_, found);
        const void* bytes = loaded ? LockResource(loaded) : nullptr;
        return bytes ? QByteArray(static_cast<const char*>(bytes), SizeofResource(module_, found)) : QByteArray();
    }

    HMODULE module_ = nullptr;
};

TEST_F(ProgramImage, ManifestAsksForCommonControls6AndPerMonitorDpi)
{
    const QByteArray manifest = Resource(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));  // RT_MANIFEST, 1
    ASSERT_FALSE(manifest.isEmpty()) << "no manifest resource 1 in the program";

    QXmlStreamReader reader(manifest);
    QString commonControlsVersion;
    std::map<std::string, std::string> dpi;
    // atEnd() is also true after a parse error, so the loop ends on a broken manifest too; the
    // hasError() check below tells the two apart.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        // The name has to be compared as well, because a manifest may use the same element for the
        // program's own identity.
        if (reader.name() == QLatin1String("assemblyIdentity")
            && reader.attributes().value("name") == QLatin1String("Microsoft.Windows.Common-Controls"))
            commonControlsVersion = reader.attributes().value("version").toString();
        // name() leaves out the namespace prefix, so the elements match whatever prefix the
        // manifest gives them. readElementText() moves the reader on to the closing tag.
        if (reader.name() == QLatin1String("dpiAware") || reader.name() == QLatin1String("dpiAwareness"))
            dpi[reader.name().toString().toStdString()] = reader.readElementText().trimmed().toStdString();
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(commonControlsVersion, QStringLiteral("6.0.0.0"));
    // A setting missing from the manifest reads as an empty string through the map's operator[],
    // so the comparison fails instead of crashing.
    EXPECT_EQ(dpi["dpiAwareness"], "PerMonitorV2, PerMonitor");
    EXPECT_EQ(dpi["dpiAware"], "true/pm");
}

TEST_F(ProgramImage, HasItsIconAndRussianVersionRecord)
{
    EXPECT_FALSE(Resource(MAKEINTRESOURCEW(14), L"MAINICON").isEmpty()) << "no icon group MAINICON";  // RT_GROUP_ICON

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(ProgramPath(), &ignored);
    ASSERT_GT(size, 0u) << "no version record";
    // VerQueryValueW hands out pointers into this buffer, not copies, so it has to outlive fixed
    // and value.
    QByteArray record(int(size), '\0');
    ASSERT_TRUE(GetFileVersionInfoW(ProgramPath(), 0, size, record.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize));
    EXPECT_EQ(fixed->dwFileVersionMS, ProjectVersion().ms);
    EXPECT_EQ(fixed->dwFileVersionLS, ProjectVersion().ls);
    EXPECT_EQ(fixed->dwProductVersionMS, ProjectVersion().ms);
    EXPECT_EQ(fixed->dwProductVersionLS, ProjectVersion().ls);

    wchar_t* value = nullptr;
    UINT length = 0;
    // The table's key is the language 0x0419 (Russian) followed by the code page 0x04E3 (1251). A
    // record filed under another pair is not found, and the test fails here.
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\StringFileInfo\\041904E3\\FileVersion",
                               reinterpret_cast<void**>(&value), &length));
    EXPECT_EQ(QString::fromWCharArray(value), QStringLiteral(QUELLMARK_VERSION));
}

// A console program would open a console window beside the main window.
TEST(ProgramHeader, IsAWindowsGuiProgram)
{
    HMODULE module = LoadLibraryExW(ProgramPath(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    // A data-file mapping sets the low bits of the handle; the image starts below them.
    const auto* base = reinterpret_cast<const unsigned char*>(reinterpret_cast<ULONG_PTR>(module) & ~ULONG_PTR(3));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    // Each signature is asserted before the next step, since the offset to the following header
    // means nothing if this one is wrong.
    ASSERT_EQ(dos->e_magic, IMAGE_DOS_SIGNATURE);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    ASSERT_EQ(nt->Signature, IMAGE_NT_SIGNATURE);
    // Subsystem lies at the same offset in the 32-bit and 64-bit optional headers, so the check
    // does not depend on which of them IMAGE_NT_HEADERS stands for in this build.
    EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
    FreeLibrary(module);
}

} // namespace
