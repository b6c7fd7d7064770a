#include "ES_StoredChoices.h"

#include "CateringEnterprises.h"
#include "ConsumerDatabase.h"
#include "ES_Calculation.h"
#include "ES_Fields.h"
#include "ShortValue.h"
#include "XmlValue.h"

#include <QApplication>
#include <QSet>

namespace QuorelWaterExpenceSnip
{

namespace
{
QString Tr(const char* text)
{
    return QApplication::translate("QApplication", text);
}

// A stored text and where the file holds it; a missing element reads as
// an empty text (as the reader reads it, and the writer writes it back).
struct CStoredText
{
    QString path;
    QString text;
};

CStoredText StoredText(const QDomElement& group, const QString& name)
{
    CStoredText stored;
    const QDomElement element = group.firstChildElement(name);
    stored.path = QuorelAuxiliary::ElementPath(group) + QLatin1Char('/') + name;
    stored.text = element.attribute(QStringLiteral("value"));
    return stored;
}

// The group is named by its section only: its number may be one the file
// did not hold (a refused one is replaced), and the notice is the same
// when the save opens again.
QString Line(const CStoredText& stored, const QString& what, const QString& section)
{
    return Tr("«%1» — %2 (участок «%3»; элемент %4, атрибут value)")
        .arg(QuorelDatabase::ShortValue(stored.text), what, QuorelDatabase::ShortValue(section), stored.path);
}
} // namespace

QStringList UnknownStoredChoices(const QDomElement& moduleElement,
                                 const QuorelConsumerDatabase::CConsumerDatabase* database)
{
    QStringList lines;
    const QString sectionTag = QStringLiteral("Section");
    const QString groupTag = QStringLiteral("ConsumerParams");
    QSet<QString> sections;
    for (QDomElement s = moduleElement.firstChildElement(sectionTag); !s.isNull(); s = s.nextSiblingElement(sectionTag))
    {
        const QString section = s.firstChildElement(QStringLiteral("SectionName")).attribute(QStringLiteral("value"));
        // A second section of a name is not read: nothing of it is kept.
        if (sections.contains(section))
            continue;
        sections.insert(section);
        // The circulation's kind and the section's position the lists lack
        // (an empty one is one never given: the section dialog shows the
        // list's first).
        const std::pair<QString, QString> circulation[] = {
            {QStringLiteral("ViewCirculation"), Tr("тип циркуляции ГВС")},
            {QStringLiteral("TypeCirculation"), Tr("положение участка")}};
        for (const auto& [name, what] : circulation)
        {
            const QuorelModuleSkeleton::CChoiceSpec& spec = Fields().Choice(name.toLatin1().constData());
            const CStoredText stored = StoredText(s, name);
            if (!stored.text.isEmpty() && !spec.names().contains(stored.text))
                lines << Line(stored, what, section);
        }
        for (QDomElement g = s.firstChildElement(groupTag); !g.isNull(); g = g.nextSiblingElement(groupTag))
        {
            const CStoredText category = StoredText(g, QStringLiteral("CategoryName"));
            const CStoredText subCategory = StoredText(g, QStringLiteral("SubCategoryName"));
            if (database)
            {
                const QuorelConsumerDatabase::CConsumerCategory* found =
                    category.text.isEmpty() ? nullptr : database->FindCategory(category.text);
                if (!found)
                    lines << Line(category, Tr("категория потребителей"), section);
                if (subCategory.text.isEmpty() || (found && !found->FindSubCategory(subCategory.text)))
                    lines << Line(subCategory, Tr("подкатегория потребителей"), section);
            }
            ConsumerParams probe;
            probe.CategoryName = category.text;
            const CStoredText kind = StoredText(g, QStringLiteral("TypeEnterprise"));
            if (IsCateringGroup(probe) && !QuorelDatabase::FindCateringKind(kind.text))
                lines << Line(kind, Tr("тип предприятия общественного питания"), section);
        }
    }
    // A name kept by several groups of a section is said once.
    lines.removeDuplicates();
    return lines;
}

} // namespace QuorelWaterExpenceSnip
