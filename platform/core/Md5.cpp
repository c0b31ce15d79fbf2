#include "platform/core/Md5.h"

#include <md5.h>
#include <sys/types.h>

struct Md5::Impl
{
    MD5_CTX context;
};

Md5::Md5() : m_impl(std::make_unique<Impl>())
{
    Init();
}

Md5::~Md5() = default;

void Md5::Init()
{
    MD5Init(&m_impl->context);
}

void Md5::Update(const void* data, size_t length)
{
    MD5Update(&m_impl->context, static_cast<const unsigned char*>(data), length);
}

std::array<BYTE, 16> Md5::Final()
{
    std::array<BYTE, 16> digest{};
    MD5Final(digest.data(), &m_impl->context);
    return digest;
}

std::array<BYTE, 16> Md5::Digest(const void* data, size_t length)
{
    Md5 md5;
    md5.Update(data, length);
    return md5.Final();
}
