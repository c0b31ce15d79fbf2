#include "platform/ui/Resources.h"

#include "platform/ui/GdiHandles.h"
#include "platform/ui/ResourcePicture.h"

#include <QImage>

#include <map>
#include <mutex>

namespace
{
struct Blob
{
    const unsigned char* data;
    size_t size;
};

struct Registry
{
    std::mutex mutex;
    std::map<UINT, const DialogTemplate*> dialogs;
    std::map<UINT, Blob> bitmaps;
    // The pictures of the ids loaded so far, kept for the run. Only the pictures
    // drawn at least once hold decoded pixels.
    std::map<UINT, std::shared_ptr<ResourcePicture>> pictures;
    std::map<UINT, Blob> icons;
    std::map<UINT, const char*> strings;
    std::map<UINT, HICON> loadedIcons;
};

Registry& TheRegistry()
{
    static auto* registry = new Registry();
    return *registry;
}

bool FindBlob(const std::map<UINT, Blob>& blobs, UINT id, Blob& blob)
{
    auto it = blobs.find(id);
    if (it == blobs.end())
        return false;
    blob = it->second;
    return true;
}

// The picture of the id, shared with the bitmaps loaded from it before; null
// when there is no such resource or its bytes are no picture.
std::shared_ptr<ResourcePicture> SharedPicture(UINT id)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto kept = registry.pictures.find(id);
    if (kept != registry.pictures.end())
        return kept->second;
    Blob blob{};
    if (!FindBlob(registry.bitmaps, id, blob))
        return nullptr;
    std::shared_ptr<ResourcePicture> picture = ResourcePicture::FromBytes(id, blob.data, blob.size);
    if (picture)
        registry.pictures[id] = picture;
    return picture;
}
} // namespace

void RegisterDialogTemplate(const DialogTemplate* dialogTemplate)
{
    std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().dialogs[dialogTemplate->id] = dialogTemplate;
}

void RegisterBitmapResource(UINT id, const unsigned char* bytes, size_t size)
{
    std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().bitmaps[id] = {bytes, size};
    TheRegistry().pictures.erase(id);
}

void RegisterIconResource(UINT id, const unsigned char* png, size_t size)
{
    std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().icons[id] = {png, size};
}

void RegisterStringResource(UINT id, const char* text)
{
    std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().strings[id] = text;
}

const DialogTemplate* FindDialogTemplate(UINT id)
{
    std::lock_guard lock(TheRegistry().mutex);
    auto it = TheRegistry().dialogs.find(id);
    return it == TheRegistry().dialogs.end() ? nullptr : it->second;
}

HBITMAP LoadBitmapResource(UINT id)
{
    std::shared_ptr<ResourcePicture> picture = SharedPicture(id);
    if (!picture)
        return nullptr;
    GdiObjectData data;
    data.kind = GdiKind::Bitmap;
    data.picture = std::move(picture);
    return reinterpret_cast<HBITMAP>(GdiRegister(std::move(data)));
}

int BitmapResourceDecodeCount(UINT id)
{
    return ResourcePicture::DecodeCount(id);
}

HICON LoadIcon(UINT id)
{
    std::lock_guard lock(TheRegistry().mutex);
    auto loaded = TheRegistry().loadedIcons.find(id);
    if (loaded != TheRegistry().loadedIcons.end())
        return loaded->second;
    Blob blob{};
    if (!FindBlob(TheRegistry().icons, id, blob))
        return nullptr;
    QImage image = DecodePng(blob.data, blob.size);
    if (image.isNull())
        return nullptr;
    // The icon's handle is the image it shows, kept for the whole run.
    auto* kept = new QImage(image);
    HICON icon = reinterpret_cast<HICON>(kept);
    TheRegistry().loadedIcons[id] = icon;
    return icon;
}

BOOL LoadStringResource(CString& text, UINT id)
{
    std::lock_guard lock(TheRegistry().mutex);
    auto it = TheRegistry().strings.find(id);
    text = it == TheRegistry().strings.end() ? "" : it->second;
    return it != TheRegistry().strings.end();
}
