#pragma once

#include "ProjectFileText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <utility>
#include <vector>

class QDomDocument;

namespace QuorelModuleManager
{

// An element of the opened project that no module reads (the element of a
// plug-in that is not loaded), as it was read, and its place: after the
// element of which module.
struct CKeptElement
{
    static constexpr int BeforeEveryModule = -1;

    QString name;
    // The element's text in the project file, without a line break after it.
    QByteArray bytes;
    // The type of the module whose element came before it in the file.
    int after = BeforeEveryModule;
};

// The texts of the elements under "root" that no module named in
// moduleElements reads (the candidates for keeping), copied from the file's bytes where the parser
// said where the elements lie; by the element's place among the children of
// "root". Taken before the bytes are let go.
std::map<int, QByteArray> CandidateElementTexts(const QDomDocument& document, const QByteArray& bytes,
                                                const std::vector<QuorelAuxiliary::CProjectElementSpan>& spans,
                                                const std::set<QString>& moduleElements);

// The elements under "root" that no module reads, in file order. A module
// reads the first element of its name (moduleElements: the type and element
// name of each module, in module order); every other element is kept, with
// its text from texts where it is there and as the document holds it
// otherwise.
std::vector<CKeptElement> ElementsNoModuleReads(const QDomDocument& document,
                                                const std::vector<std::pair<int, QString>>& moduleElements,
                                                const std::map<int, QByteArray>& texts);

// The names of the kept elements, each once, in file order.
QStringList KeptElementNames(const std::vector<CKeptElement>& kept);

} // namespace QuorelModuleManager
