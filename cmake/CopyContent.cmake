# Copies the files of FROM that have changed into TO.
file(COPY ${FROM}/ DESTINATION ${TO})
