// The choices a stored project gives its consumer groups, checked against the
// lists they are chosen from when the project opens: a category or
// sub-category the SNiP consumer database lacks, a kind of catering
// enterprise the list lacks, or an empty one. The project keeps each as
// stored; the module says them once.

#pragma once

#include <QDomElement>
#include <QStringList>

namespace QuorelConsumerDatabase
{
class CConsumerDatabase;
}

namespace QuorelWaterExpenceSnip
{

// One line per stored choice the lists lack, naming the value, what it is
// (category, sub-category, kind of enterprise), the section and where the
// file holds it. Without a consumer database only the kinds of
// enterprise are checked.
QStringList UnknownStoredChoices(const QDomElement& moduleElement,
                                 const QuorelConsumerDatabase::CConsumerDatabase* database);

} // namespace QuorelWaterExpenceSnip
