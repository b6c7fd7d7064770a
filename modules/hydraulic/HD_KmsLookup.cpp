/*
 * Resolves the texts stored in an element to an entry of the local-resistance database, level by
 * level from the category down. Both the coefficient an element takes and the mark of a missing
 * element rest on this one search, so they agree on what counts as found. No result is kept
 * between calls.
 */
#include "HD_KmsLookup.h"

#include "KmsDatabase.h"

#include <QCoreApplication>
#include <QStringList>

namespace QuorelHydraulic
{

using namespace QuorelKmsDatabase;

const CKmsEntry* FindKmsItem(const CKmsDatabase* database, const CKmsElementData& element)
{
    if (!database)
        return nullptr;
    const CKmsCategory* category = database->FindCategory(element.TypeDevice);
    if (!category)
        return nullptr;
    const QString& group = element.TypeDevice;
    const CKmsDevice* device = nullptr;
    const CKmsMark* mark = nullptr;
    if (group == KmsGroups::HeatingDevices())
    {
        device = category->FindDevice(element.SubTypeDevice);
        mark = device ? device->FindMark(element.Type_Number) : nullptr;
        return mark ? mark->FindEntry(element.DiameterPass) : nullptr;
    }
    const bool firstDevice = group == KmsGroups::SinglePipeRisers() || group == KmsGroups::RadiatorNodes()
        || group == KmsGroups::RiserNodes() || group == KmsGroups::SystemElements();
    if (firstDevice)
    {
        // The first device is taken unseen in these groups, and front() needs a list that is not
        // empty.
        if (category->devices.empty())
            return nullptr;
        device = &category->devices.front();
        mark = device->FindMark(group == KmsGroups::SinglePipeRisers() ? element.Type_Number : element.SubTypeDevice);
        return mark ? mark->FindEntry(element.DiameterPass) : nullptr;
    }
    if (group == KmsGroups::Fittings())
    {
        device = category->FindDevice(element.SubTypeDevice);
        mark = device ? device->FindMark(element.DiameterPass) : nullptr;
        return mark ? mark->FindEntry(element.Type_Number) : nullptr;
    }
    return nullptr;
}

bool ApplyKmsItem(const CKmsDatabase* database, CKmsElementData& element)
{
    const CKmsEntry* item = FindKmsItem(database, element);
    if (!item)
        return false;
    element.KMSElement = item->KMS;
    // A quantity of 3 with a coefficient of 0.5 gives 1.5.
    element.KMSSumResult = element.QuantityHomogeneousElement * item->KMS;
    return true;
}

QString KmsElementName(const CKmsDatabase* database, const CKmsElementData& element)
{
    QStringList levels;
    for (const QString& level : {element.SubTypeDevice, element.Type_Number})
        if (!level.trimmed().isEmpty())
            levels << level;
    const QString name = levels.join(QStringLiteral(": "));
    // The null test comes first: FindKmsItem also returns null without a database, which would
    // mark the element as missing.
    if (!database || FindKmsItem(database, element))
        return name;
    const QString missing = QCoreApplication::translate("QApplication", " (нет в базе)");
    // With both texts blank the mark stands alone, without the space that parts it from a name.
    return name.isEmpty() ? missing.trimmed() : name + missing;
}

} // namespace QuorelHydraulic
