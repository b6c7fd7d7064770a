#include "ES_StoredChoices.h"

#include "CateringEnterprises.h"
#include "ConsumerDatabase.h"
#include "ES_Calculation.h"
#include "ShortValue.h"
#include "XmlValue.h"

#include <QApplication>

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

QString Line(const CStoredText& stored, const QString& what, const QString& section, const QString& group)
{
    return Tr("«%1» — %2 (участок «%3», группа %4; элемент %5, атрибут value)")
        .arg(QuorelDatabase::ShortValue(stored.text), what, QuorelDatabase::ShortValue(section), group,
             stored.path);
}
} // namespace

QStringList UnknownStoredChoices(const QDomElement& moduleElement,
                                 const QuorelConsumerDatabase::CConsumerDatabase* database)
{
    QStringList lines;
    const QString sectionTag = QStringLiteral("Section");
    const QString groupTag = QStringLiteral("ConsumerParams");
    for (QDomElement s = moduleElement.firstChildElement(sectionTag); !s.isNull(); s = s.nextSiblingElement(sectionTag))
    {
        const QString section = s.firstChildElement(QStringLiteral("SectionName")).attribute(QStringLiteral("value"));
        for (QDomElement g = s.firstChildElement(groupTag); !g.isNull(); g = g.nextSiblingElement(groupTag))
        {
            const QString group = g.firstChildElement(QStringLiteral("ConsumerParamId")).attribute(QStringLiteral("value"));
            const CStoredText category = StoredText(g, QStringLiteral("CategoryName"));
            const CStoredText subCategory = StoredText(g, QStringLiteral("SubCategoryName"));
            if (database)
            {
                const QuorelConsumerDatabase::CConsumerCategory* found =
                    category.text.isEmpty() ? nullptr : database->FindCategory(category.text);
                if (!found)
                    lines << Line(category, Tr("категория потребителей"), section, group);
                if (subCategory.text.isEmpty() || (found && !found->FindSubCategory(subCategory.text)))
                    lines << Line(subCategory, Tr("подкатегория потребителей"), section, group);
            }
            ConsumerParams probe;
            probe.CategoryName = category.text;
            const CStoredText kind = StoredText(g, QStringLiteral("TypeEnterprise"));
            if (IsCateringGroup(probe) && !QuorelDatabase::FindCateringKind(kind.text))
                lines << Line(kind, Tr("тип предприятия общественного питания"), section, group);
        }
    }
    return lines;
}

} // namespace QuorelWaterExpenceSnip
