#pragma once

// The page and the variable number that the template merge began to substitute last. They start
// at 0, are never reset, and only message 2118 shows them.
struct MergePosition
{
    int page = 0;
    int var = 0;
};

MergePosition &CurrentMergePosition();
