// The product tables: what a product id means to the shell and the pages.
// Every known product has a display name, a key name (used in file names,
// server lists and DFU identification texts), a header picture and a list of
// setting sub-pages; an unknown id has empty names, the default picture and
// no setting sub-pages.
#pragma once

#include "model/ProductId.h"
#include "model/ProductRange.h"
#include "model/SettingSubPageKind.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <functional>
#include <span>

// The header picture of an id the tables do not know.
constexpr int DEFAULT_PRODUCT_PICTURE_ID = 186;

// out = the product's key name (keyName TRUE) or display name (FALSE); the
// empty text for an unknown id. Returns out.
CString& GetProductName(CString& out, ProductId productId, BOOL keyName);

// The bitmap resource id of the product's header picture. One product comes
// in several housings that only the device can tell: for it alone
// queryVariantCode is called (once) and its answer picks the picture; a
// failed query should answer 0.
int GetProductPictureId(ProductId productId, const std::function<int()>& queryVariantCode);
// TRUE for the product whose picture the variant code picks.
BOOL PictureDependsOnVariantCode(ProductId productId);

// Fills the sub-page list (count 0..3, kinds, current index 0) that the
// product offers with the given firmware major.minor and the device's
// variantA value; kinds beyond count are 0.
void GetSettingSubPages(ProductId productId, int major, int minor, int* count,
                        int kinds[MAX_SETTING_SUBPAGES], int* current, int variantA);

// Empties a sub-page list: count 0, every kind 0, current 0.
void ClearSettingSubPages(int* count, int kinds[MAX_SETTING_SUBPAGES], int* current);

// TRUE when a recognized product counts as the target product: the same id,
// or a regional twin that the target's family accepts. One-way: a twin as
// target accepts only itself.
BOOL IsTargetProduct(ProductId target, ProductId recognized);

// The products whose settings the DEVICE SETTING page's grid shows in place of
// the classic rows.
BOOL IsSettingGridProduct(ProductId productId);
// The products whose FM presets the FM page edits.
BOOL IsFmPresetProduct(ProductId productId);
// The three disjoint lists behind the two: the products with both pages, with
// the grid alone and with the FM presets page alone.
std::span<const ProductRange> GetGridAndFmProducts();
std::span<const ProductRange> GetGridOnlyProducts();
std::span<const ProductRange> GetFmOnlyProducts();
