#pragma once

// The Windows-1251 tables the project text's encoders share (inside
// QuorelCommon only).

#include <QByteArray>
#include <QChar>

namespace QuorelAuxiliary
{
namespace ProjectFileCodePage
{

// Windows-1251 both ways through tables built once from the codec: a
// character a byte, no codec call per character.
struct CCodePageTables
{
    ushort toUnicode[256];
    // Byte of every BMP character the code page holds; 0 for none (no
    // character at or above 0x80 maps to byte 0).
    uchar fromUnicode[0x10000];

    CCodePageTables();
};

const CCodePageTables& Tables();

// Appends the characters to out as a project file holds them: the code
// page's characters a byte each, others as character references.
void AppendProjectFileBytes(const QChar* characters, int size, QByteArray& out);

} // namespace ProjectFileCodePage
} // namespace QuorelAuxiliary
