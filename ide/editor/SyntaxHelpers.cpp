/*
 * Thin Win32 wrappers: the argument text of a routine from an INI-style argument file, and
 * small-icon image lists made, filled and destroyed through the common controls.
 */
#include "SyntaxHelpers.h"

#include "Texts.h"

namespace kforge {

namespace {

constexpr DWORD kArgumentBuffer = 255;
constexpr int kMaskedColor24 = ILC_COLOR24 | ILC_MASK;

}  // namespace

std::string GetArguments(const std::string& name, const std::string& file)
{
    // A longer entry comes back cut to 254 characters plus the terminator.
    std::string buffer(kArgumentBuffer, '\0');
    GetPrivateProfileStringA("ArgumentsList", name.c_str(), "", buffer.data(), kArgumentBuffer, file.c_str());
    return StripNull(buffer);
}

HIMAGELIST CreateImageList(int flags, int initial, int growth)
{
    // Runs before every creation, so callers need not load the common controls first.
    InitCommonControls();
    return ImageList_Create(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                            flags == -1 ? kMaskedColor24 : static_cast<UINT>(flags), initial, growth);
}

// Index -1 makes ImageList_ReplaceIcon append the icon.
int AddImageIcon(HIMAGELIST list, HICON icon) { return ImageList_ReplaceIcon(list, -1, icon); }

void DestroyImageList(HIMAGELIST list)
{
    if (list) { ImageList_Destroy(list); }
}

}  // namespace kforge
