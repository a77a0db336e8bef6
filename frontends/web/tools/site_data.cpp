// Writes what the site's build takes from the core: the picture files the program
// reads (where each lies in the source tree and on the site, which ones the start-up
// loads, each set's files in the order a set change reads them, and each slot file's
// twice-size file), from the set table, so that the site
// holds exactly the pictures the program names; and the descriptions the page builds its windows from, from the
// layouts, texts and menu tree, so that the page repeats none of them.
#include <cstdio>
#include <string>
#include <vector>

#include "pictures/bildsatz.h"
#include "platform/json.h"
#include "platform/site_path.h"
#include "ui/window_layouts.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.json\n", argv[0]);
        return 2;
    }
    std::vector<std::string> start;
    std::vector<std::string> startSharp;
    std::vector<std::string> pictures;
    std::vector<std::string> sets;
    web::JsonObject sharp;
    for (int n = 0; n < pictures::Bildzahl; ++n) {
        start.push_back(web::JsonString(web::SiteUrl(pictures::Pfad(pictures::StartSatz, n))));
        startSharp.push_back(web::JsonString(web::SiteUrl(pictures::Pfad2x(pictures::StartSatz, n))));
    }
    for (const pictures::TBildSatz* satz : pictures::BildSaetze) {
        std::vector<std::string> files;
        for (int n = 0; n < pictures::Bildzahl; ++n) {
            files.push_back(web::JsonString(web::SiteUrl(pictures::Pfad(*satz, n))));
            for (const std::string& path : {pictures::Pfad(*satz, n), pictures::Pfad2x(*satz, n)})
                pictures.push_back(
                    web::JsonObject().add("file", web::SitePath(path)).add("url", web::SiteUrl(path)).str());
            sharp.add(web::SiteUrl(pictures::Pfad(*satz, n)), web::SiteUrl(pictures::Pfad2x(*satz, n)));
        }
        sets.push_back(web::JsonArray(files));
    }
    const std::string layouts = web::JsonObject()
                                    .addJson("Paarfix", web::PaarfixLayout())
                                    .addJson("InfoBox", web::InfoBoxLayout())
                                    .addJson("Autor", web::AutorLayout())
                                    .addJson("RegelnBox", web::RegelnBoxLayout())
                                    .addJson("Ended", web::EndedLayout())
                                    .str();
    const std::string json = web::JsonObject()
                                 .addJson("start", web::JsonArray(start))
                                 .addJson("startSharp", web::JsonArray(startSharp))
                                 .addJson("sharp", sharp.str())
                                 .addJson("sets", web::JsonArray(sets))
                                 .addJson("pictures", web::JsonArray(pictures))
                                 .addJson("layouts", layouts)
                                 .str();
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out || std::fputs(json.c_str(), out) < 0 || std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
