// MD5 digests, computed in steps: init, update with any number of blocks, final.
#pragma once

#include "platform/core/WinTypes.h"

#include <array>
#include <memory>

class Md5
{
public:
    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    void Init();
    void Update(const void* data, size_t length);
    std::array<BYTE, 16> Final();

    static std::array<BYTE, 16> Digest(const void* data, size_t length);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
