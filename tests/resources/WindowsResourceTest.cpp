// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows resource script the build makes (resources/quellmark.rc.in
// with the project's version), compiled with mingw-w64's windres and turned
// back into text: icon, version record, language and manifest.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Runs windres twice once for the whole suite, first from script to .res and then back to a
// script, and checks the resulting text with regular expressions and an XML reader. SetUpTestSuite
// stores the text or an error in static members, and SetUp turns these into a skip, a failure or a
// go-ahead before each test body. The tests only read that shared state, so their order does not
// matter. Each one either scans the whole text or cuts out one resource with Block; the manifest
// tests then pass their block through ManifestXml to get parseable XML.
const QString ScriptPath = QStringLiteral(QUELLMARK_BINARY_DIR "/resources/quellmark.rc");

// The version of project() in the top CMakeLists.txt, "1.5.0.2".
const std::string ProjectVersion = QUELLMARK_VERSION;

// A non-empty error means text was not filled. An empty error does not promise any text, so SetUp
// checks both.
struct Compiled {
    QString error;
    QString text;  // the compiled resources written back as a script
};

// Returns an empty string on success and otherwise a message with the program's name, so callers
// can chain steps by testing isEmpty().
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // With its input closed, a child that reads standard input sees the end at once instead of
    // waiting until the timeout.
    process.closeWriteChannel();
    // This is also false when the program could not be started, which is why the message carries
    // errorString().
    if (!process.waitForFinished(60000))
        return program + QStringLiteral(" did not finish: ") + process.errorString();
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

// Compiles the script to a .res and back. windres needs a C preprocessor:
// mingw-w64's gcc when present, else the host's cpp.
Compiled CompileAndDecompile(const QString& windres, const QTemporaryDir& scratch)
{
    Compiled result;
    // Stays empty when mingw-w64's gcc is found, which leaves windres with its default
    // preprocessor.
    QStringList preprocessor;
    if (QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-gcc")).isEmpty())
        preprocessor << QStringLiteral("--preprocessor=cpp");
    // Both files live in the caller's temporary directory and vanish with it, so the text has to
    // be read into memory before returning.
    const QString res = scratch.filePath(QStringLiteral("quellmark.res"));
    const QString back = scratch.filePath(QStringLiteral("back.rc"));
    result.error = Run(windres, preprocessor + QStringList{ScriptPath, "-O", "res", "-o", res});
    // Each step runs only if the one before left no error, so the first failure is the one
    // reported.
    if (result.error.isEmpty())
        result.error = Run(windres, {"-i", res, "-O", "rc", "-o", back});
    if (result.error.isEmpty()) {
        QFile file(back);
        if (file.open(QIODevice::ReadOnly))
            result.text = QString::fromUtf8(file.readAll());
        else
            result.error = file.errorString();
    }
    return result;
}

class WindowsResources : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. Failures are kept in s_compiled rather than
    // asserted here, so that SetUp reports them in each test.
    static void SetUpTestSuite()
    {
        s_windres = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-windres"));
        if (s_windres.isEmpty())
            return;
        QTemporaryDir scratch;
        s_compiled = CompileAndDecompile(s_windres, scratch);
    }

    void SetUp() override
    {
        // This check comes first: without windres nothing was compiled, error and text are both
        // empty, and the later assertion on the text would fail instead of skipping.
        if (s_windres.isEmpty())
            GTEST_SKIP() << "x86_64-w64-mingw32-windres is not installed "
                            "(Debian package binutils-mingw-w64-x86-64)";
        ASSERT_TRUE(s_compiled.error.isEmpty()) << s_compiled.error.toStdString();
        ASSERT_FALSE(s_compiled.text.isEmpty());
    }

    static const QString& text() { return s_compiled.text; }

    // The block of one resource in the decompiled script, from its header
    // line to the END that closes it.
    static QString Block(const QString& header)
    {
        // Takes the first place where the header text occurs, so the header must be specific
        // enough not to match earlier in the script.
        const qsizetype start = text().indexOf(header);
        if (start < 0)
            return {};
        // The caret allows no indentation, so the indented END lines of nested blocks, as in a
        // version record, do not end the resource too early.
        const QRegularExpression end(QStringLiteral("^END\\s*$"), QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = end.match(text(), start);
        // A missing header and a missing END both give an empty string, so callers assert that the
        // block is not empty before relying on it.
        return m.hasMatch() ? text().mid(start, m.capturedEnd() - start) : QString();
    }

    static QString s_windres;
    static Compiled s_compiled;
};

QString WindowsResources::s_windres;
Compiled WindowsResources::s_compiled;

TEST_F(WindowsResources, EveryResourceIsRussian)
{
    const QRegularExpression language(QStringLiteral("^LANGUAGE (\\d+), (\\d+)"),
                                      QRegularExpression::MultilineOption);
    int count = 0;
    for (const auto& m : language.globalMatch(text())) {
        ++count;
        // windres prints the language in decimal. Primary 25 and sub-language 1 combine as 1 *
        // 1024 + 25 = 1049, which is the 0x0419 expected in the version record's translation.
        EXPECT_EQ(m.captured(1), "25") << "primary language of " << m.captured(0).toStdString();  // 0x19
        EXPECT_EQ(m.captured(2), "1") << "sub-language of " << m.captured(0).toStdString();
    }
    // Without this the test would pass on a text with no LANGUAGE line, as the loop would check
    // nothing.
    EXPECT_GE(count, 1);
}

TEST_F(WindowsResources, MainIconHoldsSevenImagesOf32Bits)
{
    const QString group = Block(QStringLiteral("\"MAINICON\" 14"));
    ASSERT_FALSE(group.isEmpty()) << "no icon group named MAINICON";
    // Element lines: "\<width>\<height>\000\000", planes, bits, bytes, index.
    const QRegularExpression element(
        QStringLiteral("\"\\\\(\\d{3})\\\\(\\d{3})\\\\000\\\\000\", (\\d+), (\\d+),"));
    QList<int> sizes;
    for (const auto& m : element.globalMatch(group)) {
        // The size bytes are written as three-digit octal escapes: "\020" is 16, "\140" is 96 and
        // "\200" is 128. Reading them as decimal would give wrong sizes.
        const int width = m.captured(1).toInt(nullptr, 8);
        const int height = m.captured(2).toInt(nullptr, 8);
        EXPECT_EQ(width, height);
        EXPECT_EQ(m.captured(3), "1") << "planes";
        EXPECT_EQ(m.captured(4), "32") << "bits per pixel of the " << width << " px image";
        sizes.append(width);
    }
    // Compares count and order as well as sizes. An element line that the pattern does not match
    // is absent from the list and so fails here.
    EXPECT_EQ(sizes, (QList<int>{16, 24, 32, 48, 64, 96, 128}));
}

TEST_F(WindowsResources, VersionRecordFixedPart)
{
    const QString version = Block(QStringLiteral("1 VERSIONINFO"));
    ASSERT_FALSE(version.isEmpty());
    // Gives the rest of the line after the field's name, or an empty string when there is no such
    // line. The blank after the name keeps FILEFLAGS from matching FILEFLAGSMASK.
    const auto field = [&](const char* name) {
        const QRegularExpression line(QStringLiteral("^\\s*%1 (.+)$").arg(QLatin1String(name)),
                                      QRegularExpression::MultilineOption);
        return line.match(version).captured(1).trimmed().toStdString();
    };
    // windres writes the four numbers as "1, 5, 0, 2".
    const std::string numbers = QString::fromStdString(ProjectVersion).replace('.', ", ").toStdString();
    EXPECT_EQ(field("FILEVERSION"), numbers);
    EXPECT_EQ(field("PRODUCTVERSION"), numbers);
    EXPECT_EQ(field("FILEFLAGSMASK"), "0x3f");
    // windres leaves zero flags out.
    const std::string flags = field("FILEFLAGS");
    EXPECT_TRUE(flags.empty() || flags == "0x0" || flags == "0") << flags;
    EXPECT_EQ(field("FILEOS"), "0x4");   // VOS__WINDOWS32
    EXPECT_EQ(field("FILETYPE"), "0x1");  // VFT_APP
}

TEST_F(WindowsResources, VersionRecordStringsAndTranslation)
{
    const QString version = Block(QStringLiteral("1 VERSIONINFO"));
    ASSERT_FALSE(version.isEmpty());
    // Eight hex digits pick out the string tables only; outer blocks such as StringFileInfo have
    // names of another form.
    const QRegularExpression table(QStringLiteral("BLOCK \"([0-9A-Fa-f]{8})\""));
    QStringList tables;
    for (const auto& m : table.globalMatch(version))
        tables << m.captured(1);
    // The name joins the language 0419 and the code page 04E3, which is 1251 in decimal. The same
    // pair must appear in the Translation value below.
    EXPECT_EQ(tables, QStringList{"041904E3"});

    // Only quoted values match, so the Translation line with its two bare numbers stays out of the
    // map.
    const QRegularExpression value(QStringLiteral("VALUE \"(\\w+)\", \"([^\"]*)\""));
    std::map<std::string, std::string> values;
    for (const auto& m : value.globalMatch(version))
        values[m.captured(1).toStdString()] = m.captured(2).toStdString();
    const std::map<std::string, std::string> expected{
        {"CompanyName", "Tervane"},    {"FileDescription", ""}, {"FileVersion", ProjectVersion},
        {"InternalName", ""},          {"LegalCopyright", ""},  {"LegalTrademarks", ""},
        {"OriginalFilename", ""},      {"ProductName", ""},     {"ProductVersion", ProjectVersion},
        {"Comments", ""},
    };
    // Whole maps are compared, so an extra or a missing name fails just as a wrong value does.
    EXPECT_EQ(values, expected);

    const QRegularExpression translation(QStringLiteral("VALUE \"Translation\", (\\w+), (\\w+)"));
    const QRegularExpressionMatch t = translation.match(version);
    ASSERT_TRUE(t.hasMatch());
    // Base 0 lets the prefix decide, so the number is read correctly whether it is written as
    // 0x419 or as 1049.
    EXPECT_EQ(t.captured(1).toInt(nullptr, 0), 0x0419);
    EXPECT_EQ(t.captured(2).toInt(nullptr, 0), 0x04E3);
}

// The manifest comes back as quoted lines; join and unquote them.
QString ManifestXml(const QString& block)
{
    QString xml;
    // The greedy group runs to the last quote of the line, keeping doubled quotes inside it. The
    // header, BEGIN and END lines are not quoted and drop out.
    const QRegularExpression quoted(QStringLiteral("^\\s*\"(.*)\"\\s*$"), QRegularExpression::MultilineOption);
    for (const auto& m : quoted.globalMatch(block)) {
        QString line = m.captured(1);
        // Undoes the script's escaping: version=""1.0"" becomes version="1.0". The next two steps
        // turn a written \n into a real line break and drop a written \r.
        line.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        line.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        line.replace(QStringLiteral("\\r"), QString());
        xml += line;
    }
    return xml;
}

TEST_F(WindowsResources, ManifestAsksForCommonControlsVersion6)
{
    const QString block = Block(QStringLiteral("1 24 /* RT_MANIFEST */"));
    ASSERT_FALSE(block.isEmpty()) << "no manifest resource 1 of type 24";
    const QString xml = ManifestXml(block);
    ASSERT_TRUE(xml.startsWith(QStringLiteral("<?xml"))) << xml.toStdString();
    // The reader below gets text that is already decoded, so the declared encoding is checked here
    // as plain text.
    EXPECT_TRUE(xml.contains(QStringLiteral("encoding=\"UTF-8\"")));

    QXmlStreamReader reader(xml);
    QList<QXmlStreamAttributes> identities;
    // Tells the program's own identity from that of the library it depends on. It stays set from
    // the first dependentAssembly on, so the own identity has to come before it.
    bool insideDependency = false;
    QXmlStreamAttributes dependency;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("dependentAssembly"))
            insideDependency = true;
        if (reader.isStartElement() && reader.name() == QLatin1String("assemblyIdentity")) {
            if (insideDependency)
                dependency = reader.attributes();
            else
                identities.append(reader.attributes());
        }
    }
    // atEnd() is also true after a parse error, so only this tells a complete manifest from a
    // broken one.
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();

    // Must be fatal, since first() below needs a non-empty list.
    ASSERT_EQ(identities.size(), 1) << "the program's own identity";
    const QXmlStreamAttributes own = identities.first();
    EXPECT_EQ(own.value("type"), QLatin1String("win32"));
    EXPECT_EQ(own.value("version"), QLatin1String("1.0.0.0"));
    EXPECT_EQ(own.value("processorArchitecture"), QLatin1String("*"));
    EXPECT_FALSE(own.value("name").isEmpty());

    // If no dependency was found, the attributes are empty and these comparisons fail.
    EXPECT_EQ(dependency.value("name"), QLatin1String("Microsoft.Windows.Common-Controls"));
    EXPECT_EQ(dependency.value("type"), QLatin1String("win32"));
    EXPECT_EQ(dependency.value("version"), QLatin1String("6.0.0.0"));
    EXPECT_EQ(dependency.value("language"), QLatin1String("*"));
    EXPECT_EQ(dependency.value("processorArchitecture"), QLatin1String("*"));
    EXPECT_EQ(dependency.value("publicKeyToken"), QLatin1String("6595b64144ccf1df"));
}

// Windows reads these two only in their own namespaces, inside an
// <application> of the asm.v3 namespace; a misplaced entry is ignored
// silently and the window is then stretched blurry on scaled displays.
TEST_F(WindowsResources, ManifestDeclaresPerMonitorDpiAwareness)
{
    const QString xml = ManifestXml(Block(QStringLiteral("1 24 /* RT_MANIFEST */")));
    ASSERT_FALSE(xml.isEmpty());

    QXmlStreamReader reader(xml);
    std::map<QString, QString> settings;  // "namespace name" -> text
    bool insideV3Application = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // The element's name alone is not enough: an application element of another namespace
        // leaves the flag false, and settings inside it are not collected.
        if (reader.isStartElement() && reader.name() == QLatin1String("application"))
            insideV3Application = reader.namespaceUri() == QLatin1String("urn:schemas-microsoft-com:asm.v3");
        if (reader.isEndElement() && reader.name() == QLatin1String("application"))
            insideV3Application = false;
        if (reader.isStartElement() && insideV3Application
            && (reader.name() == QLatin1String("dpiAware") || reader.name() == QLatin1String("dpiAwareness"))) {
            // With the namespace in the key, a setting of the right name in the wrong namespace is
            // stored under another key and looked up as missing.
            const QString key = reader.namespaceUri().toString() + QLatin1Char(' ') + reader.name().toString();
            // Moves the reader on to the setting's end tag. A child element inside the setting is
            // a reader error, caught after the loop.
            settings[key] = reader.readElementText().trimmed();
        }
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();

    // Hides the fixture's text() within this test. The "<missing>" word makes an absent setting
    // differ from an empty one in the failure message.
    const auto text = [&](const char* key) {
        const auto it = settings.find(QString::fromLatin1(key));
        return it == settings.end() ? std::string("<missing>") : it->second.toStdString();
    };
    // The order counts: Windows takes the first item of the list that it knows, so PerMonitorV2
    // has to stand before its fallback.
    EXPECT_EQ(text("http://schemas.microsoft.com/SMI/2016/WindowsSettings dpiAwareness"),
              "PerMonitorV2, PerMonitor");
    // Read by Windows systems that do not know dpiAwareness, so both settings are needed.
    EXPECT_EQ(text("http://schemas.microsoft.com/SMI/2005/WindowsSettings dpiAware"), "true/pm");
}

}  // namespace
