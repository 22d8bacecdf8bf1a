/*
 * Runs the asset packing commands from a command line. Run picks the command, parses its options,
 * and prepares a context whose app has its settings registered and, if asked, loaded from a file,
 * because packing and unpacking need the table key. The commands check their own file arguments
 * and leave checking and writing to AssetPacker and TableRules. Exceptions from writing are caught
 * in each command and become a message with the status for bad input, while faults in the sources
 * have a status of their own.
 */
#include "tools/pack/PackCli.h"

#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/JsonScan.h"
#include "engine/core/RegularFile.h"
#include "engine/scene/Assets.h"
#include "packages/common/util/CommonSettings.h"
#include "packages/common/util/TextScrambler.h"
#include "packages/common/util/Utils.h"
#include "tools/levels/CliArgs.h"
#include "tools/pack/AssetPacker.h"
#include "tools/pack/TableRules.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace pack {
namespace fs = std::filesystem;
namespace {

constexpr const char* kUsage =
    "usage: decant-pack COMMAND ...\n"
    "  build ASSETS_DIR          check every table source of ASSETS_DIR/tables, then write what changed:\n"
    "                            the packaged tables (resources/Table), one bundle per group\n"
    "                            (StreamingAssets/Android/res) and their version list\n"
    "  check ASSETS_DIR          check every table source; write nothing\n"
    "  publish DIR               check every table source, then write the content server's folder into\n"
    "                            DIR: the bundles (Android/Res/<group>) and their version list\n"
    "                            (Android/Version_Android.txt) naming the application version they are\n"
    "                            for; any static web server serves DIR as it is. --assets ASSETS_DIR\n"
    "                            (default: the content beside the program), --app-version V (default:\n"
    "                            this build's)\n"
    "  pack SOURCE OUT           package one table source (NAME.json, or a NAME/ folder of KEY.png)\n"
    "  unpack IN OUT.json        write a packaged table back as plain JSON\n"
    "Each also takes --settings FILE (a settings file whose \"tableKey\" scrambles the tables).\n";

// What a command needs: its arguments, its streams and an App whose settings hold the table key.
struct Context {
  // A reference, like the two streams: the context must not outlive the parsed arguments in Run.
  const levels::CliArgs& args;
  std::ostream& out;
  std::ostream& err;
  // Left out where Run fills the struct, so each run starts with a fresh app of its own.
  engine::App app{};

  int Fail(const std::string& message) {
    err << "decant-pack: " << message << "\n";
    return kExitBadInput;
  }
  int Report(const Faults& faults) {
    // Prints every fault, and the status tells whether there were any, so a caller can return this
    // directly in both cases.
    for (const Fault& fault : faults) err << fault.Message() << "\n";
    return faults.empty() ? kExitOk : kExitFaults;
  }
  // Does not compare `i` with the number of files given; each command checks that number before
  // its first call.
  const std::string& File(std::size_t i) const { return args.Positionals()[i]; }
};

// Serves both "build" and "check", which differ only in `write`; without it the two lists of paths
// stay empty and only faults are printed.
int Build(Context& context, bool write) {
  if (context.args.Positionals().size() != 1) return context.Fail("build and check need the assets folder");
  const fs::path assets = context.File(0);
  // Has to come before the packing, which needs an app with the assets of this same folder.
  context.app.AddService(std::make_unique<engine::Assets>(assets));
  try {
    AssetPacker::Result result = AssetPacker::Build(assets, write);
    for (const fs::path& path : result.written) context.out << "decant-pack: wrote " << path.string() << "\n";
    for (const fs::path& path : result.removed) context.out << "decant-pack: removed " << path.string() << "\n";
    // Faults and written files do not occur together, as the packer returns before writing when a
    // source has a fault.
    return context.Report(result.faults);
  } catch (const std::exception& e) {
    return context.Fail(e.what());
  }
}

int Publish(Context& context) {
  if (context.args.Positionals().size() != 1) return context.Fail("publish needs the folder to write");
  const fs::path assets = context.args.Text("--assets", engine::Assets::DefaultRoot().string());
  std::error_code ec;
  // Looks for "tables" inside the folder, so an existing folder of another kind is refused too,
  // before anything is written.
  if (assets.empty() || !fs::is_directory(assets / "tables", ec))
    return context.Fail("no content folder at \"" + assets.string() + "\" (pass --assets ASSETS_DIR)");
  const std::string version = context.args.Text("--app-version", engine::Application::Version());
  // The version becomes a "Version:<version>" line of the list, where a colon or a line break
  // would blur where the entry ends: "1:2" would put a second colon into the line.
  if (version.empty() || version.find_first_of(":\r\n") != std::string::npos)
    return context.Fail("--app-version wants a version without \":\" or line breaks, not \"" + version + "\"");
  context.app.AddService(std::make_unique<engine::Assets>(assets));
  try {
    // The assets folder is only read; all output goes below the folder given on the command line.
    AssetPacker::Result result = AssetPacker::Publish(assets, context.File(0), version);
    for (const fs::path& path : result.written) context.out << "decant-pack: wrote " << path.string() << "\n";
    for (const fs::path& path : result.removed) context.out << "decant-pack: removed " << path.string() << "\n";
    return context.Report(result.faults);
  } catch (const std::exception& e) {
    return context.Fail(e.what());
  }
}

int PackOne(Context& context) {
  if (context.args.Positionals().size() != 2) return context.Fail("pack needs a table source and an output file");
  const fs::path source = fs::path(context.File(0)).lexically_normal();
  Faults faults;
  std::optional<TableSource> table = TableSources::Read(source, faults);
  // Without a readable source there is nothing to check or pack, and the faults say why.
  if (!table) return context.Report(faults);
  // The other sources of its folder, for the rules that look across tables.
  std::vector<TableSource> all = TableSources::ReadFolder(source.parent_path().empty() ? "." : source.parent_path(), faults);
  // The folder normally holds the table being packed as well. That copy is dropped by name before
  // the table is added, so the rules do not meet it twice.
  std::erase_if(all, [&](const TableSource& s) { return s.name == table->name; });
  all.push_back(*table);
  // A list of its own, so faults met while reading the neighbouring sources do not stop this table
  // from being packed.
  Faults checked;
  TableRules::Check(all, false, checked);
  // Neighbours are there for comparison only: with faults in tables A and B, packing A reports
  // those of A and leaves out those of B.
  std::erase_if(checked, [&](const Fault& f) { return f.file != table->file; });
  if (!checked.empty()) return context.Report(checked);
  try {
    AssetPacker::WriteIfChanged(context.File(1), AssetPacker::PackTable(*table));
  } catch (const std::exception& e) {
    return context.Fail(e.what());
  }
  context.out << context.File(1) << ": " << table->name << "\n";
  return kExitOk;
}

int Unpack(Context& context) {
  if (context.args.Positionals().size() != 2) return context.Fail("unpack needs a packaged table and an output file");
  std::string error;
  // Reading is bounded by the same size limit the table sources have.
  const std::optional<std::string> packed = engine::RegularFile::Read(context.File(0), TableSources::kMaxFileBytes, error);
  if (!packed) return context.Fail("cannot read " + context.File(0) + ": it " + error);
  // Scrambling a second time with the same key restores the text, so this is the very call that
  // packs.
  const std::string plain = Common::TextScrambler::ScrambleUtf8(*packed, Common::Utils::TableKey());
  // Must come before the parse below, which throws on malformed JSON and stands outside the try
  // block. A wrong key is usually noticed here, because the text it gives is not JSON.
  if (const engine::JsonScan::Fault fault = engine::JsonScan::Scan(plain); !fault.Ok())
    return context.Fail(context.File(0) + " does not unscramble to JSON (" + fault.text +
                        "): not a packaged table, or another table key");
  // The ordered type keeps the records in the order of the packaged text; the plain json type
  // would sort them by key.
  const auto doc = nlohmann::ordered_json::parse(plain);
  try {
    // Indents by one space per level, unlike the compact form that gets packed.
    AssetPacker::WriteIfChanged(context.File(1), doc.dump(1) + "\n");
  } catch (const std::exception& e) {
    return context.Fail(e.what());
  }
  context.out << context.File(1) << ": " << doc.size() << " records\n";
  return kExitOk;
}

// Every entry has the same signature; the two lambdas only fix the `write` argument of Build.
const std::map<std::string, std::function<int(Context&)>>& Commands() {
  static const std::map<std::string, std::function<int(Context&)>> commands = {
      {"build", [](Context& c) { return Build(c, true); }},
      {"check", [](Context& c) { return Build(c, false); }},
      {"pack", PackOne},
      {"publish", Publish},
      {"unpack", Unpack},
  };
  return commands;
}

}  // namespace

int PackCli::Run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  if (words.empty() || words[0] == "--help" || words[0] == "help") {
    (words.empty() ? err : out) << kUsage;
    // Help that was asked for is a success, while a missing command is bad input.
    return words.empty() ? kExitBadInput : kExitOk;
  }
  auto command = Commands().find(words[0]);
  if (command == Commands().end()) {
    err << "decant-pack: unknown command \"" << words[0] << "\"\n" << kUsage;
    return kExitBadInput;
  }
  std::string error;
  std::set<std::string> valued = {"--settings"};
  // Only publish reads these two, so only publish lists them as options that take a value.
  if (words[0] == "publish") valued.insert({"--assets", "--app-version"});
  auto args = levels::CliArgs::Parse({words.begin() + 1, words.end()}, valued, {}, error);
  if (!args) {
    err << "decant-pack: " << words[0] << ": " << error << "\n" << kUsage;
    return kExitBadInput;
  }
  Context context{*args, out, err};
  // The settings are registered before the file is loaded into them, and both happen before the
  // command runs, so that it works with the key from the file.
  Common::RegisterCommonSettings(context.app.GetSettings());
  if (args->Has("--settings") && !context.app.GetSettings().LoadFile(args->Text("--settings")))
    return context.Fail("cannot read the settings file " + args->Text("--settings"));
  return command->second(context);
}

}  // namespace pack
