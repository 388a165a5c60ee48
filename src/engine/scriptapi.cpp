#include "engine/scriptapi.h"

#include "engine/imagesearch.h"
#include "engine/luabinding.h"
#include "input/inputactions.h"

#include <QDebug>
#include <QStringList>

namespace {

const char* const kImageDirKey = "tarnwick.imageDir";

// Text that is not UTF-8 cannot be typed or shown; the script gets the
// reason as an error.
QString typeText(const QByteArray& text)
{
    QString error;
    if (sayString(text, &error))
        return QString();
    return error.isEmpty() ? QStringLiteral("bad conversion") : error;
}

QString showText(const QByteArray& text)
{
    QString error;
    if (showMsgBox(text, &error))
        return QString();
    return error.isEmpty() ? QStringLiteral("bad conversion") : error;
}

// The image functions take what they are given without raising: a name
// that is not text is empty, a rate or timeout that is not an integral
// number (or a string of one) is 0.
luabinding::TextArg rawText(lua_State* state, int index)
{
    const int type = lua_type(state, index);
    if (type != LUA_TSTRING && type != LUA_TNUMBER)
        return luabinding::TextArg{};
    luabinding::TextArg text;
    text.data = lua_tolstring(state, index, &text.size);
    return text;
}

int rawInt(lua_State* state, int index)
{
    return static_cast<int>(lua_tointegerx(state, index, nullptr));
}

ImageSearchResult findImage(const char* imageDir, luabinding::TextArg imageName, int matchRate, int timeoutSecs)
{
    const QString path = QString::fromUtf8(imageDir) + '/' + QString::fromUtf8(imageName.data, int(imageName.size));
    return searchImage(path, matchRate, timeoutSecs);
}

// Everything is read from the state before any C++ object exists, because
// a Lua error would skip its destructor.
int imageSearch(lua_State* state)
{
    const int timeoutSecs = rawInt(state, 3);
    const int matchRate = rawInt(state, 2);
    const luabinding::TextArg imageName = rawText(state, 1);
    lua_getfield(state, LUA_REGISTRYINDEX, kImageDirKey);
    const ImageSearchResult result = findImage(lua_tostring(state, -1), imageName, matchRate, timeoutSecs);
    lua_pop(state, 1);
    lua_pushnumber(state, result.x);
    lua_pushnumber(state, result.y);
    lua_pushnumber(state, result.percent);
    return 3;
}

int imgMatchFunction(lua_State* state)
{
    qDebug() << "screenshot begin";
    return imageSearch(state);
}

int waitingImgMatchFunction(lua_State* state)
{
    return imageSearch(state);
}

int getMousePosFunction(lua_State* state)
{
    const QPoint pos = getMousePos();
    lua_pushnumber(state, pos.x());
    lua_pushnumber(state, pos.y());
    return 2;
}

struct ScriptFunction {
    const char* name;
    lua_CFunction function;
};

using luabinding::bound;

const ScriptFunction kScriptApi[] = {
    {"mouseLeftClick", bound<&mouseLeftClick>()},
    {"mouseMove", bound<&mouseMove>()},
    {"mouseMoveRand", bound<&mouseMoveRand>()},
    {"mSleep", bound<&mSleep>()},
    {"mouseRightClick", bound<&mouseRightClick>()},
    {"mouseLeftPress", bound<&mouseLeftPress>()},
    {"mouseLeftUp", bound<&mouseLeftUp>()},
    {"mouseRightPress", bound<&mouseRightPress>()},
    {"mouseRightUp", bound<&mouseRightUp>()},
    {"keyDown", bound<&keyDown>()},
    {"keyUp", bound<&keyUp>()},
    {"mouseLeftClickOnOriLoc", bound<&mouseLeftClickOnOriLoc>()},
    {"mouseRightClickOnOriLoc", bound<&mouseRightClickOnOriLoc>()},
    {"mouseLeftPressOnOriLoc", bound<&mouseLeftPressOnOriLoc>()},
    {"mouseLeftUpOnOriLoc", bound<&mouseLeftUpOnOriLoc>()},
    {"mouseRightPressOnOriLoc", bound<&mouseRightPressOnOriLoc>()},
    {"mouseRightUpOnOriLoc", bound<&mouseRightUpOnOriLoc>()},
    {"mouseMiddleClickOnOriLoc", bound<&mouseMiddleClickOnOriLoc>()},
    {"sayString", bound<&typeText>()},
    {"mouseMiddleClick", bound<&mouseMiddleClick>()},
    {"mouseX1Click", bound<&mouseX1Click>()},
    {"mouseX2Click", bound<&mouseX2Click>()},
    {"waitingImgMatch", &waitingImgMatchFunction},
    {"showMsgBox", bound<&showText>()},
    {"mouseWheelScroll", bound<&mouseWheelScroll>()},
    {"mouseLeftDoubleClick", bound<&mouseLeftDoubleClick>()},
    {"mouseRightDoubleClick", bound<&mouseRightDoubleClick>()},
    {"imgMatch", &imgMatchFunction},
    {"getMousePos", &getMousePosFunction},
    {"waitingImgMatch", &waitingImgMatchFunction},
};

} // namespace

void registerScriptApi(lua_State* state, const QString& imageDir)
{
    lua_pushstring(state, imageDir.toUtf8().constData());
    lua_setfield(state, LUA_REGISTRYINDEX, kImageDirKey);
    for (const ScriptFunction& f : kScriptApi) {
        lua_pushcfunction(state, f.function);
        lua_setglobal(state, f.name);
    }
}

QStringList scriptApiNames()
{
    QStringList names;
    for (const ScriptFunction& f : kScriptApi)
        names << QString::fromLatin1(f.name);
    return names;
}
