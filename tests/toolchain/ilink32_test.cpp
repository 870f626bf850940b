/*
 * Tests for the ilink32 front-end: parse_ilink32 splits a command line into up to six
 * comma-separated fields (options and objects, output, map, libraries, definition file, resources)
 * and throws Failure with an exact reason on bad lines. The tests then check the cross-compiler
 * command that link_command builds from the parsed request, and the windres command from
 * resource_command. They also check how translate_linker_line turns linker output into "Error" and
 * "Warning" lines. Other cases cover quoted names with blanks or commas, and names starting with
 * '@'.
 */
#include "ilink32.h"

#include "frontend.h"
#include "text.h"

#include <gtest/gtest.h>

#include <iterator>

namespace kiln {
namespace {

// A copy of the import libraries that link_command appends when import32.lib is named; the
// expectations compare against this copy, so any change to that list makes these tests fail.
const std::vector<std::string> windows_libraries{"-lkernel32", "-luser32",   "-lgdi32",   "-lcomdlg32",
                                                 "-lcomctl32", "-ladvapi32", "-lshell32", "-lole32",
                                                 "-loleaut32", "-luuid",     "-lwinmm"};

// The import libraries go after everything else, map option included, because link_command appends
// them last.
std::vector<std::string> with_windows_libraries(std::vector<std::string> command)
{
    command.insert(command.end(), windows_libraries.begin(), windows_libraries.end());
    return command;
}

// c0x32.obj is dropped as a start-up object and cw32mt.lib is skipped, while import32.lib only
// sets the flag for the Windows libraries. System.lib lands inside the library group, and the
// "nul" map field adds no -Map option.
TEST(Ilink32, DebugConsoleProgramWithModuleLibrary)
{
    LinkRequest request = parse_ilink32(
        "-Gn -ap c0x32.obj /k/lib/core/stc_dev.obj /k/lib/core/core_dev.obj Hello.obj ,Hello.exe,nul,"
        "cw32mt.lib import32.lib /k/lib/System.lib");
    EXPECT_EQ(request.kind, ImageKind::console);
    EXPECT_EQ(
        link_command(request, {}),
        with_windows_libraries({cross_compiler, "-mconsole", "-static", "-Wl,--strip-debug", "-o",
                                "Hello.exe", "/k/lib/core/stc_dev.obj", "/k/lib/core/core_dev.obj",
                                "Hello.obj", "-Wl,--start-group", "/k/lib/System.lib", "-Wl,--end-group"}));
}

// -aa selects -mwindows, and with no user library left, no --start-group/--end-group pair is
// emitted.
TEST(Ilink32, WindowedProgramWithoutLibraries)
{
    LinkRequest request = parse_ilink32(
        "-Gn -aa -Tpe c0w32.obj /k/lib/core/stw.obj /k/lib/core/core.obj W.obj ,W.exe,nul,"
        "cw32mt.lib import32.lib");
    EXPECT_EQ(link_command(request, {}),
              with_windows_libraries({cross_compiler, "-mwindows", "-static", "-Wl,--strip-debug", "-o",
                                      "W.exe", "/k/lib/core/stw.obj", "/k/lib/core/core.obj", "W.obj"}));
}

// -Tpd wins over -aa, giving -shared with --kill-at instead of a subsystem flag.
TEST(Ilink32, DllExportsPlainNames)
{
    LinkRequest request =
        parse_ilink32("-Gn -aa -Tpd c0d32.obj /k/lib/core/core.obj D.obj ,D.dll,nul,cw32mt.lib import32.lib");
    EXPECT_EQ(request.kind, ImageKind::dll);
    EXPECT_EQ(link_command(request, {}),
              with_windows_libraries({cross_compiler, "-shared", "-Wl,--kill-at", "-static",
                                      "-Wl,--strip-debug", "-o", "D.dll", "/k/lib/core/core.obj", "D.obj"}));
}

// The start-up object is found by its lower-cased file name even under a drive path with
// backslashes. The empty output field defaults to the first object's stem plus ".exe", and
// "cw32mt" without an extension is still recognised and skipped.
TEST(Ilink32, ResourcesDefMapAndBackslashes)
{
    LinkRequest request = parse_ilink32("-ap C:\\x\\C0X32.OBJ a\\P.obj ,,P.map,cw32mt M,P.def,r\\P.res Q");
    EXPECT_EQ(request.objects, (std::vector<std::string>{"a/P.obj"}));
    EXPECT_EQ(request.output, "P.exe");
    EXPECT_EQ(request.map, "P.map");
    EXPECT_EQ(request.libraries, (std::vector<std::string>{"M.lib"}));
    // M.lib is kept but import32.lib is absent, so no Windows import libraries get appended.
    EXPECT_FALSE(request.windows_libraries);
    EXPECT_EQ(request.def, "P.def");
    EXPECT_EQ(request.resources, (std::vector<std::string>{"r/P.res", "Q.res"}));
    EXPECT_EQ(link_inputs(request),
              (std::vector<std::string>{"a/P.obj", "M.lib", "P.def", "r/P.res", "Q.res"}));
    // The order is objects, definition file, converted resource objects, library group, then the
    // map option; the .res names themselves never reach the link.
    EXPECT_EQ(link_command(request, {"/tmp/r1.o", "/tmp/r2.o"}),
              (std::vector<std::string>{cross_compiler, "-mconsole", "-static", "-Wl,--strip-debug", "-o",
                                        "P.exe", "a/P.obj", "P.def", "/tmp/r1.o", "/tmp/r2.o",
                                        "-Wl,--start-group", "M.lib", "-Wl,--end-group", "-Wl,-Map,P.map"}));
    // The -i argument is the .res file, and the -o argument is the temporary object it becomes.
    EXPECT_EQ(resource_command("r/P.res", "/tmp/r1.o"),
              (std::vector<std::string>{cross_resource_compiler, "-J", "res", "-O", "coff", "-i", "r/P.res",
                                        "-o", "/tmp/r1.o"}));
}

// Output defaults to the first object's stem without its folder ("sub/D.obj" gives "D.dll"). A
// missing extension is added ("Prog" gives "Prog.exe" or "Prog.map"), while an explicit one like
// ".bin" is kept. "nul" (any case), "/dev/null" and an empty field mean no map, and blanks around
// fields are ignored.
TEST(Ilink32, OutputAndMapDefaults)
{
    struct Case {
        const char* line;
        const char* output;
        const char* map;
    } cases[] = {
        {"-ap P.obj Q.obj", "P.exe", ""},         {"-Tpd c0d32.obj sub/D.obj,,NUL", "D.dll", ""},
        {"-ap P,Prog,/dev/null", "Prog.exe", ""}, {"-ap P.obj,out/Prog.bin,Prog", "out/Prog.bin", "Prog.map"},
        {"-ap P.obj , , nul , ", "P.exe", ""},
    };
    for (const Case& c : cases) {
        LinkRequest request = parse_ilink32(c.line);
        EXPECT_EQ(request.output, c.output) << c.line;
        EXPECT_EQ(request.map, c.map) << c.line;
    }
}

// Each reason must match exactly. An option after the first field is refused as an option, even
// "-x.res", before its extension is looked at. Seven fields (six commas) are one too many.
TEST(Ilink32, RejectedLines)
{
    struct Case {
        const char* line;
        const char* reason;
    } cases[] = {
        {"-Gn -x P.obj,,nul,", "unsupported option '-x'"},
        {"-ap -aa P.obj", "conflicting options '-ap' and '-aa'"},
        {"-Tpe -Tpd P.obj", "conflicting options '-Tpe' and '-Tpd'"},
        {"-ap c0x32.obj ,P.exe", "no object files given"},
        {"-ap P.o", "unsupported input 'P.o' (expected .obj)"},
        {"-ap P.obj,a.exe b.exe", "more than one output file ('b.exe')"},
        {"-ap P.obj,,,,a.def b.def", "more than one definition file ('b.def')"},
        {"-ap P.obj,,,,,P.rc", "unsupported resource file 'P.rc' (expected .res)"},
        {"-ap P.obj,,,,,,", "too many fields (at most six, separated by ',')"},
        {"-ap P.obj,-o,nul,", "unsupported option '-o'"},
        {"-ap P.obj,,nul,-lfoo", "unsupported option '-lfoo'"},
        {"-ap P.obj,,nul,,,-x.res", "unsupported option '-x.res'"},
    };
    for (const Case& c : cases) {
        try {
            parse_ilink32(c.line);
            // Reached only when parse_ilink32 returned normally, which is a failure for every case
            // here.
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const Failure& failure) {
            EXPECT_STREQ(failure.what(), c.reason) << c.line;
        }
    }
}

// The prefix is dropped only for programs named ld, ld.exe or i686-w64-mingw32-ld(.exe) in any
// folder. The g++ driver's prefix and "/a/gold:" stay in the text, and collect2 lines disappear.
TEST(Ilink32, LinkerLines)
{
    const char* undefined =
        "/usr/bin/i686-w64-mingw32-ld: P.obj:P.cpp:(.text+0x1c): undefined reference to `f()'";
    EXPECT_EQ(translate_linker_line(undefined, true),
              "Error P.obj:P.cpp:(.text+0x1c): undefined reference to `f()'");
    EXPECT_EQ(translate_linker_line("/usr/lib/gcc/../bin/ld: warning: something odd", false),
              "Warning warning: something odd");
    EXPECT_EQ(translate_linker_line("collect2: error: ld returned 1 exit status", true), "");
    EXPECT_EQ(translate_linker_line("i686-w64-mingw32-g++: error: x.obj: No such file", true),
              "Error i686-w64-mingw32-g++: error: x.obj: No such file");
    EXPECT_EQ(translate_linker_line("i686-w64-mingw32-ld: cannot find -lx", true), "Error cannot find -lx");
    EXPECT_EQ(translate_linker_line("/a/b/ld.exe: P.obj: odd", false), "Warning P.obj: odd");
    EXPECT_EQ(translate_linker_line("/a/gold: P.obj: odd", true), "Error /a/gold: P.obj: odd");
    // A million characters with no blank: no prefix is found, and the whole line comes back behind
    // "Error ".
    std::string long_line(1000000, 'y');
    EXPECT_EQ(translate_linker_line(long_line, true), "Error " + long_line);
}

// kln hands each name over as one argument; a Windows caller writes the
// names with blanks in double quotes.
TEST(Ilink32, NamesWithBlanksStayWhole)
{
    // Since "ilink32" does not turn up as an object, join_arguments evidently leaves argv[0] out.
    const char* argv[] = {"ilink32",
                          "-Gn",
                          "-ap",
                          "c0x32.obj",
                          "/Kiln Tools/lib/core/stc.obj",
                          "/Kiln Tools/lib/core/core.obj",
                          "Hello.obj",
                          ",Hello.exe,nul,cw32mt.lib",
                          "import32.lib",
                          "/Kiln Tools/lib/System.lib,,My Res.res"};
    // The rejoined arguments and a hand-quoted line must give the same request.
    for (const std::string& line :
         {join_arguments(int(std::size(argv)), argv),
          std::string("-Gn -ap c0x32.obj \"/Kiln Tools/lib/core/stc.obj\" \"/Kiln Tools/lib/core/core.obj\" "
                      "Hello.obj ,Hello.exe,nul,cw32mt.lib import32.lib \"/Kiln Tools/lib/System.lib\",,"
                      "\"My Res.res\"")}) {
        LinkRequest request = parse_ilink32(line);
        EXPECT_EQ(request.objects, (std::vector<std::string>{"/Kiln Tools/lib/core/stc.obj",
                                                             "/Kiln Tools/lib/core/core.obj", "Hello.obj"}))
            << line;
        EXPECT_EQ(request.libraries, (std::vector<std::string>{"/Kiln Tools/lib/System.lib"})) << line;
        EXPECT_EQ(request.resources, (std::vector<std::string>{"My Res.res"})) << line;
    }
    // A comma inside double quotes does not split fields, backslashes still become slashes, and "P
    // map" gains ".map".
    LinkRequest quoted = parse_ilink32("-ap \"My Projects\\P.obj\",\"Out Dir\\P,1.exe\",\"P map\"");
    EXPECT_EQ(quoted.objects, (std::vector<std::string>{"My Projects/P.obj"}));
    EXPECT_EQ(quoted.output, "Out Dir/P,1.exe") << "a comma inside quotes is part of the name";
    EXPECT_EQ(quoted.map, "P map.map");
}

// A name starting with '@' gets "./" in front when passed to a tool, so gcc and windres read it as
// a file name, not as a response file to expand.
TEST(Ilink32, ResponseFileNamesStayFileNames)
{
    LinkRequest request = parse_ilink32("-ap @P.obj,@P.exe,,@M.lib,@P.def");
    EXPECT_EQ(link_command(request, {}),
              (std::vector<std::string>{cross_compiler, "-mconsole", "-static", "-Wl,--strip-debug", "-o",
                                        "./@P.exe", "./@P.obj", "./@P.def", "-Wl,--start-group", "./@M.lib",
                                        "-Wl,--end-group"}));
    // Element 6 is the argument after "-i", the resource file.
    EXPECT_EQ(resource_command("@R.res", "/tmp/r.o")[6], "./@R.res");
}

}  // namespace
}  // namespace kiln
