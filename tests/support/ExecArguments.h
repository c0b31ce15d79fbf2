// The null-terminated pointer list that execve takes, over strings the caller
// keeps alive while the list is used.
#pragma once

#include <string>
#include <vector>

inline std::vector<char*> ExecPointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}
