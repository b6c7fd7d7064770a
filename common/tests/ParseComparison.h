#pragma once

// Two parses of one project file compared: whether they parsed, why not
// (kind, place, reason) and the document they built.

#include "ProjectFileText.h"

#include <QDomDocument>
#include <QtTest>

namespace QuorelCommonTest
{

struct CParse
{
    bool parsed = false;
    QuorelAuxiliary::CProjectParseFailure failure;
    QDomDocument document;
};

inline CParse ParseFile(const QByteArray& bytes)
{
    CParse parse;
    parse.parsed = QuorelAuxiliary::ParseProjectFile(bytes, &parse.document, &parse.failure);
    return parse;
}

inline CParse ParseText(const QString& text)
{
    CParse parse;
    parse.parsed = QuorelAuxiliary::ParseProjectText(text, &parse.document, &parse.failure);
    return parse;
}

// Fails the test where the two differ.
inline void CompareParses(const CParse& actual, const CParse& expected)
{
    QCOMPARE(actual.parsed, expected.parsed);
    QCOMPARE(int(actual.failure.kind), int(expected.failure.kind));
    QCOMPARE(actual.failure.line, expected.failure.line);
    QCOMPARE(actual.failure.column, expected.failure.column);
    QCOMPARE(actual.failure.reason, expected.failure.reason);
    QCOMPARE(QuorelAuxiliary::ProjectElementText(actual.document),
             QuorelAuxiliary::ProjectElementText(expected.document));
}

} // namespace QuorelCommonTest
