/*
 * Fills the message table with the module's title and the skeleton's shared text for missing
 * project data.
 */
#include "PT_Message.h"

#include "SkeletonMessages.h"

namespace QuorelPipeThroughput
{

CMessage::CMessage()
{
    Add(Title, "Пропускная способность труб");
    Add(NoProjectData, QuorelModuleSkeleton::SkeletonMessageSource(QuorelModuleSkeleton::SkeletonMessage::NoProjectData));
}

} // namespace QuorelPipeThroughput
