// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyDescriptions.h"

#include <QCoreApplication>

namespace {

// Finds a one-line explanation for a setting by its section and key and returns it in the user's
// language. A constant table holds the English texts, and KeyDescription goes through it until
// both names match, then has Qt translate that row's text. The table is only marked for
// translation; the translating happens at each call, so a translator installed later takes effect
// at the next lookup. Nothing is cached or changed between calls, so they need no set-up and no
// order. A pair that is not in the table gives a null string.
struct KeyDescriptionRow {
    // Half of the pair a row is found by. The key alone is not enough: ServerAddr stands under
    // both "URL" and "Auth", and LevelOfAnisotropy under both the Direct3D and the OpenGL device,
    // each with a text of its own. Write the name without brackets or surrounding blanks, the form
    // IniLines gives section names in, because the lookup compares the whole string. Keep it to
    // ASCII: the lookup reads these bytes as Latin-1, so a name with other letters saved as UTF-8
    // would not match.
    const char* section;
    // The name as it stands before the '=', without blanks around it; letter case is free. A
    // section and key pair should have one row only, since the search stops at the first match and
    // a second row would not be reached. Keys that may fill several lines, such as Paths in
    // "Core.System", also have a single row: the lookup gets neither a value nor a line number, so
    // all lines of such a key share one text, which is why those texts speak of one folder or one
    // package.
    const char* key;
    // Doubles as the id by which Qt finds the translation, together with the context. Changing
    // even one letter here detaches the existing translations, and the English text is shown until
    // the translation files follow. The context in each QT_TRANSLATE_NOOP must be the same as the
    // one passed to translate() below, or the text is collected under one context and looked for
    // under another. The macro leaves the plain literal in place, so the row holds a pointer to
    // static text and owns nothing.
    const char* description;  // one line, English (context "KeyDescriptions")
};

// The keys a player is likely to meet, with the section that holds them.
const KeyDescriptionRow kKeyDescriptions[] = {
    {"Engine.GameEngine", "CacheSizeMegs",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Memory the game keeps for zones already seen, in MB.")},
    {"ClippingRange", "Terrain", QT_TRANSLATE_NOOP("KeyDescriptions", "How far the land is drawn; less is faster.")},
    {"D3DDrv.D3DRenderDevice", "DetailTextures", QT_TRANSLATE_NOOP("KeyDescriptions", "Extra fine textures up close.")},
    {"WinDrv.WindowsClient", "TextureDetailTerrain",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Texture quality of the land.")},
    {"WinDrv.WindowsClient", "TextureDetailWeaponSkin",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Texture quality of weapons.")},
    {"D3DDrv.D3DRenderDevice", "UseTrilinear",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Smoother texture filtering; slower on weak cards.")},
    {"WinDrv.WindowsClient", "TextureDetailPlayerSkin",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Texture quality of characters.")},
    {"D3DDrv.D3DRenderDevice", "UseTripleBuffering",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Three frame buffers: smoother with enough video memory.")},
    {"WinDrv.WindowsClient", "TextureDetailWorld",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Texture quality of buildings and objects.")},
    {"WinDrv.WindowsClient", "TextureDetailRenderMap",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Texture quality of the map.")},
    {"WinDrv.WindowsClient", "TextureDetailLightmap",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Quality of the light maps.")},
    {"D3DDrv.D3DRenderDevice", "UseVSync",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Waits for the screen's refresh before each frame.")},
    {"D3DDrv.D3DRenderDevice", "DefaultTexMipBias",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Negative: sharper distant textures; positive: blurrier, faster.")},
    {"WinDrv.WindowsClient", "StartupFullscreen",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Starts the game in full screen.")},
    {"WinDrv.WindowsClient", "UseWindowFrame",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Draws a frame around the game's window.")},
    {"WinDrv.WindowsClient", "ScreenFlashes",
     QT_TRANSLATE_NOOP("KeyDescriptions",
                       "The game's screen flash effects: brief flashes of colour over the picture.")},
    {"URL", "ServerAddr", QT_TRANSLATE_NOOP("KeyDescriptions", "Address of the login server the client connects to.")},
    {"Auth", "ServerAddr", QT_TRANSLATE_NOOP("KeyDescriptions", "Address of the login server (newer clients).")},
    {"URL", "L2UseKeyCrypt",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Protects keyboard input at login; often turned off under Wine.")},
    {"URL", "Port", QT_TRANSLATE_NOOP("KeyDescriptions", "Port of the engine's default address.")},
    {"URL", "Name",
     QT_TRANSLATE_NOOP("KeyDescriptions", "The engine's default player name; not your character's name.")},
    {"URL", "Protocol",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Name of the engine's network protocol in its addresses.")},
    {"D3DDrv.D3DRenderDevice", "UseHardwareTL",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Hardware transform and lighting; turn off under Wine if the game fails.")},
    {"D3DDrv.D3DRenderDevice", "UseHardwareVS",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Hardware vertex shaders; turn off under Wine if the game fails.")},
    {"D3DDrv.D3DRenderDevice", "DesiredRefreshRate",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Screen refresh rate in full screen, in Hz.")},
    {"D3DDrv.D3DRenderDevice", "LevelOfAnisotropy",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Anisotropic filtering level: sharper textures at an angle.")},
    {"D3DDrv.D3DRenderDevice", "ReduceMouseLag",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Less delay between the mouse and the picture.")},
    {"D3DDrv.D3DRenderDevice", "UsePrecaching", QT_TRANSLATE_NOOP("KeyDescriptions", "Loads textures ahead of time.")},
    {"D3DDrv.D3DRenderDevice", "AdapterNumber",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Which graphics card to use (-1: the default).")},
    {"D3DDrv.D3DRenderDevice", "OverrideDesktopRefreshRate",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Uses DesiredRefreshRate instead of the desktop's rate.")},
    {"D3DDrv.D3DRenderDevice", "UseCubemaps", QT_TRANSLATE_NOOP("KeyDescriptions", "Cube-map reflections.")},
    {"D3DDrv.D3DRenderDevice", "MaxPixelShaderVersion",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Highest pixel shader version used.")},
    {"D3DDrv.D3DRenderDevice", "MaxVertexShaderVersion",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Highest vertex shader version used.")},
    {"OpenGLDrv.OpenGLRenderDevice", "LevelOfAnisotropy",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Anisotropic filtering level of the OpenGL renderer.")},
    {"OpenGLDrv.OpenGLRenderDevice", "ReduceMouseLag",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Less mouse delay with the OpenGL renderer.")},
    {"ALAudio.ALAudioSubsystem", "Channels", QT_TRANSLATE_NOOP("KeyDescriptions", "How many sounds play at once.")},
    {"ALAudio.ALAudioSubsystem", "MusicVolume", QT_TRANSLATE_NOOP("KeyDescriptions", "Music volume, 0 to 1.")},
    {"ALAudio.ALAudioSubsystem", "SoundVolume", QT_TRANSLATE_NOOP("KeyDescriptions", "Sound effects volume, 0 to 1.")},
    {"ALAudio.ALAudioSubsystem", "AmbientVolume",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Ambient sound volume, 0 to 1.")},
    {"ALAudio.ALAudioSubsystem", "UseEAX",
     QT_TRANSLATE_NOOP("KeyDescriptions", "EAX sound effects of the sound card.")},
    {"ALAudio.ALAudioSubsystem", "Use3DSound", QT_TRANSLATE_NOOP("KeyDescriptions", "Positional 3D sound.")},
    {"ALAudio.ALAudioSubsystem", "LowQualitySound",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Lower sound quality, less work for the computer.")},
    {"WinDrv.WindowsClient", "WindowedViewportX",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Width of the game's window, in pixels.")},
    {"WinDrv.WindowsClient", "WindowedViewportY",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Height of the game's window, in pixels.")},
    {"WinDrv.WindowsClient", "FullscreenViewportX",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Screen width in full screen, in pixels.")},
    {"WinDrv.WindowsClient", "FullscreenViewportY",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Screen height in full screen, in pixels.")},
    {"WinDrv.WindowsClient", "WindowedColorBits",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Colour depth in a window, in bits.")},
    {"WinDrv.WindowsClient", "FullscreenColorBits",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Colour depth in full screen, in bits.")},
    {"WinDrv.WindowsClient", "MenuViewportX",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Width of the game's start screen, in pixels.")},
    {"WinDrv.WindowsClient", "MenuViewportY",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Height of the game's start screen, in pixels.")},
    {"WinDrv.WindowsClient", "Brightness", QT_TRANSLATE_NOOP("KeyDescriptions", "Screen brightness, 0 to 1.")},
    {"WinDrv.WindowsClient", "Contrast", QT_TRANSLATE_NOOP("KeyDescriptions", "Screen contrast, 0 to 1.")},
    {"WinDrv.WindowsClient", "Gamma", QT_TRANSLATE_NOOP("KeyDescriptions", "Screen gamma.")},
    {"WinDrv.WindowsClient", "TextureDetailInterface",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Texture quality of the interface.")},
    {"WinDrv.WindowsClient", "MinDesiredFrameRate",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Frame rate below which the engine lowers detail to keep up.")},
    {"WinDrv.WindowsClient", "UseJoystick", QT_TRANSLATE_NOOP("KeyDescriptions", "Lets the game use a joystick.")},
    {"IpDrv.TcpNetDriver", "MaxClientRate",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Most data per second the client accepts from the server, in bytes.")},
    {"IpDrv.TcpNetDriver", "ConnectionTimeout",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Seconds before a silent connection is given up.")},
    {"IpDrv.TcpNetDriver", "InitialConnectTimeout",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Seconds to wait for the first answer of a server.")},
    {"IpDrv.TcpNetDriver", "NetServerMaxTickRate",
     QT_TRANSLATE_NOOP("KeyDescriptions", "For servers only: updates per second; no effect on the client.")},
    {"Engine.Player", "ConfiguredInternetSpeed",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Connection speed the game assumes, in bytes per second.")},
    {"Engine.Player", "ConfiguredLanSpeed",
     QT_TRANSLATE_NOOP("KeyDescriptions", "Local network speed the game assumes, in bytes per second.")},
    {"Engine.GameEngine", "UseSound", QT_TRANSLATE_NOOP("KeyDescriptions", "Turns the sound on.")},
    {"Core.System", "Paths",
     QT_TRANSLATE_NOOP("KeyDescriptions", "A folder the engine searches for its packages (one per line).")},
    {"Core.System", "Suppress",
     QT_TRANSLATE_NOOP("KeyDescriptions", "A kind of log message the engine leaves out (one per line).")},
    {"Engine.GameEngine", "ServerPackages",
     QT_TRANSLATE_NOOP("KeyDescriptions",
                       "For servers only: a package sent to clients (one per line); no effect on the client.")},
    {"Editor.EditorEngine", "EditPackages",
     QT_TRANSLATE_NOOP("KeyDescriptions",
                       "For the level editor only: a package it loads (one per line); no effect on the game.")},
};

}  // namespace

// A key of the same name in another section is another setting (the
// editor's CacheSizeMegs is not the game's): it never borrows this one's.
QString KeyDescription(const QString& section, const QString& key)
{
    // A plain scan is enough for a table of this size, and the order of rows has no effect as long
    // as no pair occurs twice. A row whose key fits but whose section does not is passed over, and
    // the search goes on: for "Auth" and "ServerAddr" the "URL" row fits by key only, and the row
    // after it answers. A pair that is not listed costs a walk through the whole table.
    for (const KeyDescriptionRow& row : kKeyDescriptions) {
        // Both names must match in full, without regard to letter case, as INI names do: "url"
        // with "serveraddr" finds the "URL" row, while "Terrain" does not find
        // TextureDetailTerrain. Blanks are not trimmed here, so "Port " finds nothing. The key is
        // compared first because many rows share a section such as "WinDrv.WindowsClient"; a
        // differing key settles most rows with one comparison. When no translation is loaded,
        // translate() gives back the English text, so a match still yields something to show.
        if (key.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0
            && section.compare(QLatin1String(row.section), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("KeyDescriptions", row.description);
    }
    // A null string, which also tests as empty, tells the caller that there is no description for
    // this pair. Keys outside the table are ordinary, since it covers only a choice of settings,
    // so this is a normal answer and no error. A key that lies before the first section has no
    // section name to match and ends here too, as each row names one.
    return QString();
}
