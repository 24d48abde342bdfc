/*
 * Holds one mail and turns it into JSON and back. write adds the mail to a writer that may already
 * be inside a larger document, which is how the user record embeds its mails, and toJson uses the
 * same method for a single mail.
 */
#include "server/DefundedUserMail.h"

#include "server/JsonFields.h"
#include "server/JsonWriter.h"
#include "engine/Json.h"

namespace server {

DefundedUserMail::DefundedUserMail(std::string m_key_, int type_, std::string subject_, std::string content_,
                                   int receivetype_, int reciveindex_, int recivecount_, int64_t regdate_)
    : m_key(std::move(m_key_)), type(type_), subject(std::move(subject_)), content(std::move(content_)),
      receivetype(receivetype_), reciveindex(reciveindex_), recivecount(recivecount_), regdate(regdate_) {}

void DefundedUserMail::write(JsonWriter& w) const {
    w.beginObject();
    w.key("m_key").value(m_key);
    // An unset key is written as null and not left out, so the object has the same fields for each
    // mail.
    if (key)
        w.key("key").value(*key);
    else
        w.key("key").null();
    w.key("type").value(type);
    w.key("subject").value(subject);
    w.key("content").value(content);
    w.key("receivetype").value(receivetype);
    w.key("reciveindex").value(reciveindex);
    w.key("recivecount").value(recivecount);
    w.key("regdate").value(regdate);
    w.endObject();
}

engine::Json DefundedUserMail::toJson() const {
    JsonWriter w;
    // Using write here keeps a single list of fields for both forms.
    write(w);
    return engine::Json::parse(w.text());
}

DefundedUserMail DefundedUserMail::fromJson(const engine::Json& o) {
    // Starts from a default mail and does not read key, so that field keeps its default even when
    // the stored mail has one.
    DefundedUserMail m;
    m.m_key = jsonf::text(o, "m_key");
    m.type = jsonf::integer(o, "type");
    m.subject = jsonf::text(o, "subject");
    m.content = jsonf::text(o, "content");
    m.receivetype = jsonf::integer(o, "receivetype");
    m.reciveindex = jsonf::integer(o, "reciveindex");
    m.recivecount = jsonf::integer(o, "recivecount");
    m.regdate = jsonf::int64FromText(o, "regdate");
    return m;
}

}  // namespace server
