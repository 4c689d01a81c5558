// SPDX-License-Identifier: GPL-3.0-or-later
#include "FilePermissionsApply.h"
#include "LearnerText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace {

// "Привет, мир" in Windows-1251 and in UTF-8.
#define ANSI_PRIVET_MIR "\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0"
#define UTF8_PRIVET_MIR "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82, \xd0\xbc\xd0\xb8\xd1\x80"
// Kept as a literal of its own so that writing it before another literal joins the two: the mark
// then stands in the three bytes ahead of the text.
#define BOM "\xef\xbb\xbf"

struct EncodingCase {
    const char* name;
    std::string_view bytes;
    const char16_t* typed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EncodingCase. With it a failed case is shown by its name instead of by its raw bytes.
void PrintTo(const EncodingCase& c, std::ostream* out)
{
    *out << c.name;
}

class LearnerTextEncodings : public testing::TestWithParam<EncodingCase> {};

TEST_P(LearnerTextEncodings, ReadAsTheHelpFileIs)
{
    const EncodingCase& c = GetParam();
    const LearnerText read = LearnerText::FromBytes(QByteArray(c.bytes.data(), qsizetype(c.bytes.size())));
    // An assertion that stops the test, since the lines below dereference text.
    ASSERT_TRUE(read.text) << read.failure.toStdString();
    EXPECT_TRUE(read.failure.isEmpty());
    EXPECT_EQ(read.text->text(), QString::fromUtf16(c.typed));
    // The byte order mark, the line ends and whatever follows byte 26 do not count as left out:
    // the cases that hold them expect zero here too.
    EXPECT_EQ(read.text->leftOut, 0);
}

// A literal is split after an escape where the next character is a hex digit: "\xb9" "1" written
// as one would run the 1 into the escape, as would the "a" of "after" behind \x1a. In the CR LF
// case the empty line adds no second space and the last line end adds none.
INSTANTIATE_TEST_SUITE_P(Files, LearnerTextEncodings, testing::Values(
    EncodingCase{"Utf8", UTF8_PRIVET_MIR, u"Привет, мир"},
    EncodingCase{"Utf8WithByteOrderMark", BOM UTF8_PRIVET_MIR, u"Привет, мир"},
    EncodingCase{"Windows1251", ANSI_PRIVET_MIR, u"Привет, мир"},
    // «ё» and «№» in Windows-1251, and its guillemets and dash, made what the keys type.
    EncodingCase{"Windows1251Typography", "\xab\xb8\xbb \x97 \xb9" "1", u"\"ё\" - №1"},
    EncodingCase{"Utf8Typography", "\xc2\xab\xd1\x91\xc2\xbb \xe2\x80\x94 \xe2\x84\x96" "1", u"\"ё\" - №1"},
    EncodingCase{"LinesEndingInCrLf", "one\r\ntwo\r\n\r\nthree\r\n", u"one two three"},
    EncodingCase{"ByteOrderMarkAlone", BOM, u""},
    // Byte 26 ends a text file, as in every file the program reads.
    EncodingCase{"EndOfFileByte", "end\x1a" "after", u"end"}));

class LearnerTextFile : public testing::Test {
protected:
    // Only the name: nothing stands there until a test makes it, which ThatIsMissing relies on and
    // which lets ThatIsAFolder make a folder of that name.
    QString path() const { return dir.filePath(QStringLiteral("text.txt")); }

    // The file closes when this returns, so the bytes are written out before a test reads them. A
    // failed assertion here ends only this helper, and the test goes on.
    void write(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    // A file of that size that holds nothing but NUL bytes, made without writing them.
    void makeSparse(qint64 size) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
    }

    QTemporaryDir dir;
};

TEST_F(LearnerTextFile, IsReadAndLeftAsItWas)
{
    const QByteArray bytes(BOM "«Да» —\r\nда.\r\n");
    write(bytes);
    const LearnerText read = LearnerText::Read(path());
    ASSERT_TRUE(read.text);
    // The dash and "да" stood on two lines: the line end between them became one space, and the
    // last line end left nothing.
    EXPECT_EQ(read.text->text(), QStringLiteral("\"Да\" - да."));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

TEST_F(LearnerTextFile, OfTheLargestSizeIsRead)
{
    // Exactly MaxFileBytes bytes. The only letter is the last one, so the text "a" shows that the
    // file was read to its end.
    write(QByteArray(LearnerText::MaxFileBytes - 1, ' ') + 'a');
    const LearnerText read = LearnerText::Read(path());
    ASSERT_TRUE(read.text) << read.failure.toStdString();
    EXPECT_EQ(read.text->text(), QStringLiteral("a"));
}

TEST_F(LearnerTextFile, OneByteLargerIsRefusedUnread)
{
    // Were it read, its NUL bytes would refuse it as binary.
    makeSparse(LearnerText::MaxFileBytes + 1);
    const LearnerText read = LearnerText::Read(path());
    EXPECT_FALSE(read.text);
    EXPECT_EQ(read.failure, QStringLiteral("Файл больше 10 МБ: выберите текст поменьше."));
}

// The device reports no size that would give it away, so the limit has to hold while bytes are
// being read. Its bytes are all NUL, yet the message is the one about size.
TEST(LearnerTextDevice, ThatNeverEndsIsRefusedAsTooLarge)
{
    const LearnerText read = LearnerText::Read(QStringLiteral("/dev/zero"));
    EXPECT_FALSE(read.text);
    EXPECT_EQ(read.failure, QStringLiteral("Файл больше 10 МБ: выберите текст поменьше."));
}

TEST_F(LearnerTextFile, WithANulByteIsNotAText)
{
    // The length is given because the text holds a NUL: 4 + 1 + 4 = 9 bytes. Without it the array
    // would end at "text".
    write(QByteArray("text\0more", 9));
    const LearnerText read = LearnerText::Read(path());
    EXPECT_FALSE(read.text);
    EXPECT_EQ(read.failure, QStringLiteral("Это не текстовый файл: в нём есть нулевой байт."));
}

TEST_F(LearnerTextFile, ThatIsMissing)
{
    EXPECT_EQ(LearnerText::Read(path()).failure, QStringLiteral("Файл не читается: такого файла нет."));
}

TEST_F(LearnerTextFile, ThatIsAFolder)
{
    ASSERT_TRUE(QDir().mkdir(path()));
    EXPECT_EQ(LearnerText::Read(path()).failure, QStringLiteral("Файл не читается: это папка, а не файл."));
}

TEST_F(LearnerTextFile, WithoutReadPermission)
{
    write("text");
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    // Lives to the end of the test, so it spans both the trial open below and the read under test.
    const FilePermissionsApply permissions;
    if (QFile file(path()); file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files whatever their permissions";
    const LearnerText read = LearnerText::Read(path());
    EXPECT_FALSE(read.text);
    EXPECT_EQ(read.failure, QStringLiteral("Файл не читается: нет прав на его чтение."));
}

// Here the file opens and only the reading fails, unlike the missing file and the one without
// permission.
TEST(LearnerTextReadError, IsOneSentence)
{
    // Reading this file from its start fails in the kernel: the first page is never mapped.
    const LearnerText read = LearnerText::Read(QStringLiteral("/proc/self/mem"));
    EXPECT_FALSE(read.text);
    EXPECT_EQ(read.failure, QStringLiteral("Файл не читается: ошибка чтения с диска."));
}

}  // namespace
