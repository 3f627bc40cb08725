#pragma once

namespace Tolvane5 {

// The page and the variable number a template merge is substituting: message 2118 names them
// when a merge reports it. Outside a merge both are 0.
struct MergePosition
{
    int page = 0;
    int var = 0;
};

} // namespace Tolvane5
