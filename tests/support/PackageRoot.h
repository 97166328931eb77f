#pragma once

#include <string>

// The game's package as the resource root while it lives; the old root comes
// back with it. Search paths stay as they are.
class PackageRoot
{
public:
    PackageRoot();
    ~PackageRoot();
    PackageRoot(const PackageRoot&) = delete;
    PackageRoot& operator=(const PackageRoot&) = delete;

private:
    std::string m_oldRoot;
};
