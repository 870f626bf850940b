/*
 * Translates an ilink32-style command line into a link by the i686 MinGW cross compiler.
 * parse_ilink32 reads the six comma-separated fields into a LinkRequest, and a bad line ends in a
 * Failure. run_ilink32 then checks that no output names an input, removes the old image, and
 * requires every input to exist. Each .res file is converted by windres into a temporary COFF
 * object. The objects, the definition file, those resource objects and the libraries are then
 * linked in one g++ run. Tool output passes through translate_linker_line, and when the link fails
 * the output file is removed again.
 */
#include "ilink32.h"

#include "child_process.h"
#include "frontend.h"
#include "text.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace kiln {
namespace {

// Appended at the very end of the link whenever import32.lib is named, so they come after the user
// libraries that may need them.
const std::vector<std::string> windows_import_libraries{"-lkernel32", "-luser32",   "-lgdi32",   "-lcomdlg32",
                                                        "-lcomctl32", "-ladvapi32", "-lshell32", "-lole32",
                                                        "-loleaut32", "-luuid",     "-lwinmm"};

// Flags gathered from the whole first field; conflicts are checked only once every option has been
// read, in image_kind.
struct LinkOptions {
    bool console = false, windowed = false, program = false, dll = false;
};

void apply_option(const std::string& option, LinkOptions& options)
{
    // Accepted and ignored.
    if (option == "-Gn")
        return;  // no state files to keep
    else if (option == "-ap")
        options.console = true;
    else if (option == "-aa")
        options.windowed = true;
    else if (option == "-Tpe")
        options.program = true;
    else if (option == "-Tpd")
        options.dll = true;
    else
        throw Failure("unsupported option '" + option + "'");
}

// A DLL outranks -ap/-aa, so "-aa -Tpd" gives a DLL. Without -aa, any non-DLL image, including one
// with no options at all, is a console program.
ImageKind image_kind(const LinkOptions& options)
{
    if (options.console && options.windowed) throw Failure("conflicting options '-ap' and '-aa'");
    if (options.program && options.dll) throw Failure("conflicting options '-Tpe' and '-Tpd'");
    if (options.dll) return ImageKind::dll;
    return options.windowed ? ImageKind::windowed : ImageKind::console;
}

bool is_startup_object(const std::string& path)
{
    // Compared by lower-cased file name, so "C:/x/C0X32.OBJ" matches; these start-up objects are
    // left out of the link.
    std::string name = to_lower(file_name_of(path));
    return name == "c0x32.obj" || name == "c0w32.obj" || name == "c0d32.obj";
}

// The file names of a field after the first; options belong before the objects.
std::vector<std::string> field_files(const std::string& field)
{
    std::vector<std::string> files;
    for (const std::string& word : split_words(field)) {
        // Options are allowed only in the first field; here even a name like "-x.res" is refused.
        if (starts_with(word, "-")) throw Failure("unsupported option '" + word + "'");
        files.push_back(to_posix_path(word));
    }
    return files;
}

std::string single_file(const std::string& field, const std::string& what)
{
    std::vector<std::string> files = field_files(field);
    // The reason names the second file, the first surplus one.
    if (files.size() > 1) throw Failure("more than one " + what + " file ('" + files[1] + "')");
    return files.empty() ? std::string() : files[0];
}

// Options and objects may be mixed in any order within the first field. The kind is decided before
// the empty check, so conflicting options are reported ahead of "no object files given".
void parse_objects(const std::string& field, LinkRequest& request)
{
    LinkOptions options;
    for (const std::string& word : split_words(field)) {
        std::string file = to_posix_path(word);
        if (starts_with(word, "-"))
            apply_option(word, options);
        else if (!is_startup_object(file))
            request.objects.push_back(with_default_extension(file, ".obj"));
    }
    request.kind = image_kind(options);
    if (request.objects.empty()) throw Failure("no object files given");
    for (const std::string& object : request.objects)
        if (extension_of(object) != ".obj")
            throw Failure("unsupported input '" + object + "' (expected .obj)");
}

std::string image_extension(ImageKind kind) { return kind == ImageKind::dll ? ".dll" : ".exe"; }

std::string output_file(const std::string& field, const LinkRequest& request)
{
    std::string output = single_file(field, "output");
    // The stem drops folder and extension, so "sub/D.obj" with -Tpd gives "D.dll" in the current
    // folder.
    if (output.empty()) return stem_of(request.objects.front()) + image_extension(request.kind);
    // An explicit extension is kept, e.g. "out/Prog.bin"; only a bare name gets ".exe" or ".dll".
    return with_default_extension(output, image_extension(request.kind));
}

std::string map_file(const std::string& field)
{
    std::string map = single_file(field, "map");
    std::string name = to_lower(map);
    // "nul" in any case and "/dev/null" mean no map is wanted, and so does an empty field.
    if (name.empty() || name == "nul" || name == "/dev/null") return std::string();
    return with_default_extension(map, ".map");
}

void parse_libraries(const std::string& field, LinkRequest& request)
{
    for (const std::string& library : field_files(field)) {
        // The default ".lib" is added before comparing, so "cw32mt" and "IMPORT32.LIB" are
        // recognised too.
        std::string name = to_lower(file_name_of(with_default_extension(library, ".lib")));
        if (name == "cw32mt.lib") continue;  // the cross compiler's C and C++ run-times are linked statically
        if (name == "import32.lib")
            request.windows_libraries = true;
        else
            request.libraries.push_back(with_default_extension(library, ".lib"));
    }
}

void parse_resources(const std::string& field, LinkRequest& request)
{
    for (const std::string& resource : field_files(field)) {
        // Only a name without an extension gets ".res"; "P.rc" keeps ".rc" and is refused.
        std::string file = with_default_extension(resource, ".res");
        if (extension_of(file) != ".res")
            throw Failure("unsupported resource file '" + file + "' (expected .res)");
        request.resources.push_back(file);
    }
}

// The line without a leading "<folder>/ld: " (or i686-w64-mingw32-ld, .exe
// allowed), the linker's own name that g++ puts before each of its lines.
std::string without_linker_prefix(const std::string& line)
{
    std::size_t blank = line.find(' ');
    // The first blank must follow a colon, as in "ld: ". The blank == 0 test keeps line[blank - 1]
    // inside the string, and a line with no blank is returned unchanged.
    if (blank == std::string::npos || blank == 0 || line[blank - 1] != ':') return line;
    // E.g. "/usr/bin/i686-w64-mingw32-ld: P.obj: ..." gives the program "i686-w64-mingw32-ld", and
    // the text after the blank is kept.
    std::string program = file_name_of(line.substr(0, blank - 1));
    if (program == "ld" || program == "ld.exe" || program == "i686-w64-mingw32-ld" ||
        program == "i686-w64-mingw32-ld.exe")
        return line.substr(blank + 1);
    return line;
}

// The program and the map are written over: naming an input there would
// destroy it.
void check_outputs_are_not_inputs(const LinkRequest& request)
{
    // An empty map is skipped, since it names no file. The output is checked before run_ilink32
    // removes it, so an input of the same name is never deleted.
    for (const std::string& output : {request.output, request.map})
        for (const std::string& input : link_inputs(request))
            if (!output.empty() && same_file(output, input))
                throw Failure("output file '" + output + "' is also an input");
}

// A temporary object for one converted resource, removed when it goes out of scope.
class TemporaryObject {
public:
    TemporaryObject()
    {
        // mkstemps replaces the six X's and leaves the 2-character ".o" suffix in place, so
        // windres and g++ see an object file name.
        std::string pattern = (std::filesystem::temp_directory_path() / "ilink32-XXXXXX.o").string();
        int fd = mkstemps(pattern.data(), 2);
        if (fd < 0) throw Failure("unable to create a temporary file");
        // Only the name is needed, and the file stays on disk to keep that name reserved until the
        // destructor removes it.
        close(fd);
        path_ = pattern;
    }
    ~TemporaryObject() { std::remove(path_.c_str()); }
    // Without copy or move, each file is removed exactly once, and a vector of these must be sized
    // at construction and never grow.
    TemporaryObject(const TemporaryObject&) = delete;
    TemporaryObject& operator=(const TemporaryObject&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void report_tool_lines(const ChildResult& result, Report& report)
{
    for (const std::string& line : result.output) {
        // Every line of a failed run becomes an Error and every line of a successful one a
        // Warning; dropped collect2 lines give an empty message.
        std::string message = translate_linker_line(line, !result.succeeded);
        if (!message.empty()) report.line(message);
    }
}

void convert_resource(const std::string& resource, const std::string& object, Report& report)
{
    ChildResult result = run_child(resource_command(resource, object));
    report_tool_lines(result, report);
    // The tool's own lines are reported first, then the Failure gives the summary reason.
    if (!result.succeeded) throw Failure(failure_reason(cross_resource_compiler, result));
}

}  // namespace

LinkRequest parse_ilink32(const std::string& command_line)
{
    // The tests show that a comma inside double quotes does not split a field.
    std::vector<std::string> fields = split_at(command_line, ',');
    if (fields.size() > 6) throw Failure("too many fields (at most six, separated by ',')");
    // Missing trailing fields become empty strings, and every field parser treats empty as "not
    // given".
    fields.resize(6);
    LinkRequest request;
    // The objects must be read first: output_file needs both the first object and the image kind.
    parse_objects(fields[0], request);
    request.output = output_file(fields[1], request);
    request.map = map_file(fields[2]);
    parse_libraries(fields[3], request);
    request.def = single_file(fields[4], "definition");
    parse_resources(fields[5], request);
    return request;
}

// Objects, libraries, definition file, then resources; run_ilink32 uses this list both for the
// output collision check and for the existence check.
std::vector<std::string> link_inputs(const LinkRequest& request)
{
    std::vector<std::string> inputs = request.objects;
    inputs.insert(inputs.end(), request.libraries.begin(), request.libraries.end());
    if (!request.def.empty()) inputs.push_back(request.def);
    inputs.insert(inputs.end(), request.resources.begin(), request.resources.end());
    return inputs;
}

std::vector<std::string> resource_command(const std::string& resource, const std::string& object)
{
    // "-J res" reads a compiled resource file and "-O coff" writes an object that g++ can link.
    // The temporary object name is passed as it is.
    return {cross_resource_compiler,    "-J", "res", "-O", "coff", "-i",
            as_tool_argument(resource), "-o", object};
}

std::vector<std::string> link_command(const LinkRequest& request,
                                      const std::vector<std::string>& resource_objects)
{
    std::vector<std::string> command{cross_compiler};
    if (request.kind == ImageKind::dll)
        command.insert(command.end(), {"-shared", "-Wl,--kill-at"});
    else
        command.emplace_back(request.kind == ImageKind::windowed ? "-mwindows" : "-mconsole");
    // Like ilink32 without -v, the image carries no debug information: the
    // debug sections of the static libraries are left out, and the linker
    // is spared their processing (a fifth of a small program's link).
    command.insert(command.end(), {"-static", "-Wl,--strip-debug", "-o", as_tool_argument(request.output)});
    for (const std::string& object : request.objects) command.push_back(as_tool_argument(object));
    if (!request.def.empty()) command.push_back(as_tool_argument(request.def));
    // Resource objects come after the definition file and before the libraries, in the order the
    // resources were given.
    command.insert(command.end(), resource_objects.begin(), resource_objects.end());
    if (!request.libraries.empty()) {
        // The group makes the linker rescan these libraries until no new symbol is resolved, so
        // libraries that refer to each other link in any order.
        command.emplace_back("-Wl,--start-group");
        for (const std::string& library : request.libraries) command.push_back(as_tool_argument(library));
        command.emplace_back("-Wl,--end-group");
    }
    if (!request.map.empty()) command.push_back("-Wl,-Map," + request.map);
    if (request.windows_libraries)
        command.insert(command.end(), windows_import_libraries.begin(), windows_import_libraries.end());
    return command;
}

std::string translate_linker_line(const std::string& line, bool link_failed)
{
    // collect2's "ld returned 1 exit status" only repeats the failure, which the Failure reason
    // already reports.
    if (starts_with(line, "collect2:")) return std::string();
    return (link_failed ? "Error " : "Warning ") + without_linker_prefix(line);
}

void run_ilink32(const std::string& command_line, Report& report)
{
    LinkRequest request = parse_ilink32(command_line);
    // Must come before remove_old_output: an output that is also an input would otherwise be
    // deleted.
    check_outputs_are_not_inputs(request);
    // Removing it first means a failed run cannot leave an earlier image that looks like a result.
    remove_old_output(request.output);
    for (const std::string& input : link_inputs(request)) require_input(input);
    // Sized once because TemporaryObject can be neither copied nor moved. The files are removed
    // when this vector goes out of scope, also when a Failure is thrown.
    std::vector<TemporaryObject> converted(request.resources.size());
    std::vector<std::string> resource_objects;
    for (std::size_t i = 0; i < request.resources.size(); ++i) {
        convert_resource(request.resources[i], converted[i].path(), report);
        resource_objects.push_back(converted[i].path());
    }
    ChildResult result = run_child(link_command(request, resource_objects));
    report_tool_lines(result, report);
    if (!result.succeeded) {
        // The linker may have written a partial image before failing.
        remove_old_output(request.output);
        throw Failure(failure_reason(cross_compiler, result));
    }
}

}  // namespace kiln
