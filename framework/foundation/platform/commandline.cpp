/*
 * Joins the name of the switch text file to the streaming-assets folder on each call.
 */
#include "framework/foundation/platform/commandline.h"

#include "framework/foundation/platform/application_utility.h"

namespace Veskor::Framework {

std::string Commandline::commandlinePath() { return ApplicationUtility::CombineStreamingAssetsPath("commandline.txt"); }

} // namespace Veskor::Framework
