#include "platform/dfu/Device.h"

CStringX Device::Canonicalise(const CStringX& path, bool upperCase)
{
    CString text(path.GetBuffer());
    text.Trim();
    text.Replace('\\', '/');
    if (upperCase)
        text.MakeUpper();
    return CStringX(text);
}
